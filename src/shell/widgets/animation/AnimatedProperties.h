#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Observable.h"

#include <QColor>
#include <QQuickTransform>
#include <QVector2D>
#include <QVector3D>

/// The opacity of an item and all that lies on it, as one value. While a group is on an item it owns the item's
/// opacity; an item without one is fully opaque. A group leaves input as it was: its item stays interactable and keeps
/// taking the pointer.
class CanvasGroup : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    OBSERVABLE(float, alpha, setAlpha, 1)

public:
    CanvasGroup();

    /// The item's own group, not one of its children's.
    static CanvasGroup* On(const QQuickItem* object);
    static CanvasGroup* Add(QQuickItem* object);
    /// Takes the group off, and the item is fully opaque again.
    static void Remove(QQuickItem* object);

protected:
    void Awake() override { Apply(); }
    void OnDestroy() override;

private:
    void Apply();

    bool m_removing = false;
};

/// What the keyframe animations set on an item, in the item's own terms: positions are x, y and z; the angles are the
/// rotation, with turns about the horizontal and vertical axes through the centre; a scale is the item's, with a
/// vertical stretch when y differs from x; a size is the width and height.
namespace AnimatedProperty {

void SetLocalPosition(QQuickItem* object, const QVector3D& position);
/// x and y in the scene's coordinates.
void SetWorldPosition(QQuickItem* object, const QVector3D& position);
/// An item is its own rectangle; its anchored position is its place in its parent.
void SetAnchoredPosition(QQuickItem* object, const QVector3D& position);
void SetEulerAngles(QQuickItem* object, const QVector3D& degrees);
void SetScale(QQuickItem* object, const QVector3D& scale);
void SetSize(QQuickItem* object, const QVector2D& size);

/// Whether the item has a colour of its own (a rectangle, a text, a shape), and setting it.
bool HasColour(const QQuickItem* object);
void SetColour(QQuickItem* object, const QColor& colour);

/// Whether the item is a picture that can be drawn in part, and its share drawn.
bool HasFill(const QQuickItem* object);
void SetFill(QQuickItem* object, float share);

} // namespace AnimatedProperty

/// The turns about the horizontal and vertical axes and the vertical stretch of an animated item, about its centre.
class KeyframeTurn : public QQuickTransform {
    Q_OBJECT

public:
    explicit KeyframeTurn(QQuickItem* object);
    void applyTo(QMatrix4x4* matrix) const override;

    static KeyframeTurn* On(QQuickItem* object);
    void SetTurns(float aboutX, float aboutY);
    void SetStretch(float vertical);
    float AboutX() const { return m_aboutX; }
    float AboutY() const { return m_aboutY; }
    float Stretch() const { return m_stretch; }

private:
    QPointer<QQuickItem> m_object;
    float m_aboutX = 0;
    float m_aboutY = 0;
    float m_stretch = 1;
};
