/*
 * Flips IsShow at once and lets the opacity follow in a coroutine, of which m_fade keeps the
 * latest.
 */
#include "FadingPanels.h"

#include "platform/engine/Tween.h"

#include <QQuickItem>

void ShowHidePanel::click()
{
    IsShow ? Hide() : Show();
}

void ShowHidePanel::Show()
{
    IsShow = true;
    emit isShowChanged();
    // Visible before the fade starts, or the rising opacity would not be seen.
    if (QQuickItem* const target = Target())
        target->setVisible(true);
    FadeTo(1, false);
}

void ShowHidePanel::Hide()
{
    IsShow = false;
    emit isShowChanged();
    FadeTo(0, true);
}

void ShowHidePanel::FadeTo(float opacity, bool hideAtEnd)
{
    QQuickItem* const target = Target();
    if (!target)
        return;
    // A hide still running would otherwise make the item invisible after a later Show.
    m_fade.Stop();
    m_fade = StartCoroutine(Fade(target, opacity, hideAtEnd));
}

Routine ShowHidePanel::Fade(QPointer<QQuickItem> target, float to, bool hideAtEnd)
{
    // Named: GCC 12 would destroy a temporary of the co_await expression twice.
    std::function<void(const float&)> apply = [target](const float& value) {
        if (target)
            target->setOpacity(value);
    };
    // Starting from the current opacity lets a reversed fade go on without a jump.
    Routine fade = Tween<float>(float(target->opacity()), to, Duration, std::move(apply));
    co_await fade;
    if (hideAtEnd && target)
        target->setVisible(false);
}
