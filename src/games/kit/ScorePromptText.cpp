/*
 * Shows a score and runs two coroutines on it side by side, one for the alpha and one for the
 * position. Positions are given from the parent's centre with y upward, and Place turns them into
 * the item's top left corner.
 */
#include "ScorePromptText.h"

#include "platform/engine/Tween.h"

#include <QQuickItem>

QString ScorePromptText::ScoreText(int score)
{
    return score > 0 ? "+" + QString::number(score) : QString::number(score);
}

void ScorePromptText::Show(QPointF anchoredPos3D, int score)
{
    QQuickItem* const rectTrans = item();
    if (!rectTrans)
        return;
    // A prompt shown again while still rising would otherwise be moved, faded and hidden by its
    // earlier run.
    StopAllCoroutines();
    setAlpha(1);
    rectTrans->setScale(1);
    // The text first: the rectangle takes the text's size, and is centred on the position.
    setText(ScoreText(score));
    setLoss(score < 0);
    Place(anchoredPos3D);
    rectTrans->setVisible(true);
    StartCoroutine(Fade());
    StartCoroutine(Rise(anchoredPos3D));
}

QPointF ScorePromptText::AnchoredPosition() const
{
    const QQuickItem* const rectTrans = item();
    const QQuickItem* const parent = rectTrans ? rectTrans->parentItem() : nullptr;
    if (!parent)
        return {};
    return {rectTrans->x() + rectTrans->width() / 2 - parent->width() / 2,
            parent->height() / 2 - rectTrans->y() - rectTrans->height() / 2};
}

void ScorePromptText::Place(QPointF anchored)
{
    QQuickItem* const rectTrans = item();
    const QQuickItem* const parent = rectTrans->parentItem();
    const QSizeF room = parent ? parent->size() : QSizeF();
    // In a parent of 1920 by 1080, a 100 by 40 prompt at (0, 100) goes to x 960 - 50 = 910 and y
    // 540 - 100 - 20 = 420; AnchoredPosition reverses this.
    rectTrans->setPosition({room.width() / 2 + anchored.x() - rectTrans->width() / 2,
                            room.height() / 2 - anchored.y() - rectTrans->height() / 2});
}

Routine ScorePromptText::Fade()
{
    Routine fade = Tween<float>(1, 0, FadeSeconds, [this](float alpha) { setAlpha(alpha); }, {QEasingCurve::Linear});
    co_await fade;
}

Routine ScorePromptText::Rise(QPointF from)
{
    Routine rise = Tween<QPointF>(from, from + QPointF(0, RiseBy), FadeSeconds,
                                  [this](const QPointF& at) { Place(at); }, {QEasingCurve::OutQuad});
    co_await rise;
    // Rise alone hides the item. It lasts as long as Fade, so the text is transparent by then, and
    // a pool can take the hidden item as free.
    item()->setVisible(false);
}
