/*
 * Places a touch's ring, then grows and fades it in one routine that hides it at the end.
 */
#include "CircleAni.h"

#include "platform/engine/Tween.h"

#include <QQuickItem>

namespace ReactionFlow {

void CircleAni::Show(QPointF position, bool wrongTouch)
{
    QQuickItem* const ring = item();
    if (!ring)
        return;
    // A ring reused during a burst would otherwise be hidden by the old routine.
    StopAllCoroutines();
    setAlpha(1);
    setWrong(wrongTouch);
    ring->setScale(1);
    // Scaled about its centre, the ring stays where it was placed as it grows.
    ring->setTransformOrigin(QQuickItem::Center);
    const QQuickItem* const parent = ring->parentItem();
    const QSizeF room = parent ? parent->size() : QSizeF();
    // In a parent of 400 by 300, a 40 by 40 ring at (50, 20) gets its corner at (230, 110), its
    // centre 20 above the middle.
    ring->setPosition(
        {room.width() / 2 + position.x() - ring->width() / 2, room.height() / 2 - position.y() - ring->height() / 2});
    ring->setVisible(true);
    StartCoroutine(Burst());
}

Routine CircleAni::Burst()
{
    Routine burst = TweenShare(BurstSeconds,
                               [this](float share) {
                                   // Halfway, alpha is 0.5 and the scale 1.5.
                                   setAlpha(1 - share);
                                   item()->setScale(Lerp<qreal>(1, EndScale, share));
                               },
                               {QEasingCurve::Linear});
    co_await burst;
    item()->setVisible(false);
}

} // namespace ReactionFlow
