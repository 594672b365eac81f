#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Observable.h"

#include <QtQml/qqmlregistration.h>

namespace ReactionFlow {

/// A numbered circle of the reaction-flow game, on the template "CirclePoint". Its item is the circle's rectangle,
/// whose centre is the circle's centre; the layout shows `orderText` and fills a ring by `fill`, the share of the
/// round's time gone.
class CirclePoint : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    OBSERVABLE(QString, orderText, setOrderText)
    OBSERVABLE(float, fill, setFill, 0)
    /// The scale of the orb as it pops up, about 1 once it is up.
    OBSERVABLE(float, popScale, setPopScale, 1)

public:
    /// In world units: a touch within it takes the circle.
    static constexpr qreal HitRadius = 10;
    static constexpr float PopSeconds = 0.26f;

    using Behaviour::Behaviour;

    /// Shows the circle with its number under the parent, centred on the position in the parent's pixels.
    void Show(int number, QQuickItem* parent, QPointF position);
    /// Hands the circle to the game when the screen point touches it while it is shown. A hidden one, also one
    /// hidden earlier in the same frame, takes no touch.
    void Hit(QPointF screenPoint);
    /// Whether the screen point lies within the hit radius of the rectangle's centre.
    static bool IsHit(const QQuickItem& rectangle, QPointF screenPoint);
    void Hide();
    /// The share of the round's time gone, 0 to 1.
    void UpdateTime(float t) { setFill(t); }

    int order = 0;
    bool IsShown() const { return m_shown; }

private:
    Routine PopUp();

    bool m_shown = false;
};

} // namespace ReactionFlow
