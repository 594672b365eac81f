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
    m_fade.Stop();
    m_fade = StartCoroutine([](QPointer<QQuickItem> target, float to, bool hideAtEnd) -> Routine {
        co_await Tween<float>(float(target->opacity()), to, Duration, [target](const float& value) {
            if (target)
                target->setOpacity(value);
        });
        if (hideAtEnd && target)
            target->setVisible(false);
    }(target, opacity, hideAtEnd));
}
