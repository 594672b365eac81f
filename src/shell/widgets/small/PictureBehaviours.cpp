/*
 * Moves or mirrors an element: an endless rotation that runs until its behaviour is destroyed, and
 * a mirroring transform that follows the element's width.
 */
#include "PictureBehaviours.h"

#include "platform/engine/Tween.h"

#include <QMatrix4x4>

void RotateTween::Start()
{
    // The full turn, not the shortest way to 360, which would be none.
    tweener = StartCoroutine(Tween<qreal>(0, 360, 1,
                                          [element = QPointer(item())](const qreal& angle) {
                                              // The element can be destroyed while the tween still
                                              // runs.
                                              if (element)
                                                  element->setRotation(angle);
                                          },
                                          {QEasingCurve::Linear, TweenStyle::Endless}));
}

void RotateTween::OnDestroy()
{
    tweener.Stop();
    tweener = {};
}

void HalfTurnAboutY::applyTo(QMatrix4x4* matrix) const
{
    // The calls apply to a point in reverse order: move the centre to 0, turn, move back. So x
    // becomes width - x, and at width 100 a point at 10 lands on 90.
    matrix->translate(float(m_width / 2), 0);
    matrix->rotate(180, 0, 1, 0);
    matrix->translate(float(-m_width / 2), 0);
}

void HalfTurnAboutY::SetWidth(qreal width)
{
    m_width = width;
    // Makes the items that use this transform apply it again.
    update();
}

void MirrorUserImage::MirrorImage()
{
    QQuickItem* const element = item();
    // This runs at each enabling, and a second half turn would cancel the first.
    if (!element || m_turn)
        return;
    m_turn = new HalfTurnAboutY(this);
    m_turn->SetWidth(element->width());
    connect(element, &QQuickItem::widthChanged, m_turn, [this, element] { m_turn->SetWidth(element->width()); });
    m_turn->appendToItem(element);
}
