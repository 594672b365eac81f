#include "UIView.h"

#include "platform/engine/Tween.h"

UIView::UIView(QQuickItem* parent)
    : QQuickItem(parent)
{
    setFlag(ItemIsFocusScope);
    setVisible(false);
}

void UIView::SetVisibility(bool show, bool instant)
{
    if (shown() == show)
        return;
    setShown(show);
    m_animation.Stop();
    if (show)
        setVisible(true);
    show ? emit showStarted() : emit hideStarted();
    if (shown() == show) // A listener may have changed its mind.
        m_animation = StartRoutine(this, Animate(show, instant ? 0 : animationSeconds()));
}

Routine UIView::Animate(bool show, float seconds)
{
    Routine fade = Tween(progress(), show ? 1.f : 0.f, seconds, [this](float share) { setProgress(share); });
    co_await fade;
    if (show) {
        emit showFinished();
        co_return;
    }
    setFocus(false); // Qt would go on sending keys to a hidden text field.
    setVisible(false);
    emit hideFinished();
}
