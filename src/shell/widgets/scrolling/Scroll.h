#pragma once

#include "platform/engine/Behaviour.h"
#include "shell/widgets/Reference.h"

#include <QPointF>

/// A vertical scroll view of its own: the content follows drags and the wheel, and glides on after a release.
/// Pointer positions arrive in window pixels, from the handlers of the viewport's layout.
class Scroll : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    REFERENCE(QQuickItem, viewport)
    REFERENCE(QQuickItem, content)
    Q_PROPERTY(float scrollSensitivity MEMBER scrollSensitivity)
    Q_PROPERTY(int offsetsAveraged MEMBER offsetsAveraged)
    Q_PROPERTY(float decelration MEMBER decelration)
    Q_PROPERTY(float verticalNormalizedPosition READ verticalNormalizedPosition WRITE setVerticalNormalizedPosition
                   NOTIFY onValueChanged)

public:
    /// 1 at the top, 0 at the bottom; 0 when nothing can scroll.
    float verticalNormalizedPosition() const;
    void setVerticalNormalizedPosition(float position);

    Q_INVOKABLE void OnPointerDown(QPointF position);
    Q_INVOKABLE void OnPointerUp(QPointF position);
    Q_INVOKABLE void OnDrag(QPointF position);
    /// The wheel's movement, in the window's pixels; positive away from the user.
    Q_INVOKABLE void OnScroll(QPointF delta);

    /// How far the content is moved up: 0 shows its top.
    float ContentPosition() const;
    float ScrollRange() const;
    float Velocity() const { return velocity; }

    float scrollSensitivity = 1;
    int offsetsAveraged = 4;
    float decelration = 0.135f;

signals:
    void onValueChanged();

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    /// Window pixels to canvas units, y upward.
    QPointF ToCanvas(QPointF pixels) const;
    void Record(QPointF position);
    void PushOffset(float offset);
    void Move(float distance);

    QPointer<QQuickItem> canvasRect;
    std::vector<QPointF> dragCoordinates;
    std::vector<float> offsets;
    QSizeF viewportOld, contentOld;
    float offset = 0;
    float velocity = 0;
    bool changesMade = false;
};
