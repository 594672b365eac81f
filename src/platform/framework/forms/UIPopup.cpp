/*
 * Carries a pop-up from its making to its disposal. Show hands it to the view layer, which calls
 * Appear at once or when its turn in the queue comes. Hide starts the hiding animation, and the
 * end of that destroys the object. Each of the two takes effect once, and a dismissed pop-up
 * cannot be shown again.
 */
#include "UIPopup.h"

#include "ViewLayer.h"
#include "platform/engine/SceneObjects.h"

namespace {

template <typename State>
State* StateAt(std::vector<State*>& states, int index, QObject* owner, const char* kind)
{
    // Asking for position 2 first also makes 0 and 1, so the list has no gaps. The signed size
    // keeps a negative index from adding anything.
    while (std::ssize(states) <= index)
        states.push_back(new State(owner, kind + QString::number(states.size())));
    return index < 0 ? nullptr : states[index];
}

} // namespace

UIPopup::UIPopup(QQuickItem* parent)
    : UIView(parent)
{
    connect(this, &UIView::hideFinished, this, [this] { Destroy(this); });
}

UIPopup* UIPopup::GetPopup(const QString& name)
{
    return ViewLayer::Instance().CreatePopup(name);
}

UIPopup* UIPopup::ShowPopup(const QString& name)
{
    UIPopup* const popup = GetPopup(name);
    if (popup)
        popup->Show();
    return popup;
}

void UIPopup::SetLabelsTexts(const QStringList& texts)
{
    for (qsizetype i = 0; i < std::min(texts.size(), qsizetype(Labels.size())); ++i)
        Labels[i]->setText(texts[i]);
}

void UIPopup::SetButtonsCallbacks(const std::vector<std::function<void()>>& callbacks)
{
    for (size_t i = 0; i < std::min(callbacks.size(), Buttons.size()); ++i) {
        if (callbacks[i])
            Buttons[i]->OnClick(this, callbacks[i]);
    }
}

void UIPopup::Show()
{
    if (!m_dismissed && !std::exchange(m_requested, true))
        ViewLayer::Instance().Present(this);
}

void UIPopup::Hide()
{
    if (std::exchange(m_dismissed, true))
        return;
    // Before it has appeared, SetVisibility would return early and hideFinished would never come,
    // so the pop-up is destroyed directly.
    if (shown())
        SetVisibility(false, false);
    else
        Destroy(this);
}

void UIPopup::Appear()
{
    // The layer calls this in every Update for the head of the queue, so repeated calls must do
    // nothing.
    if (m_dismissed || shown())
        return;
    SetAsLastSibling(this);
    SetVisibility(true, false);
    if (modal())
        forceActiveFocus();
    if (autoHideSeconds() > 0)
        StartRoutine(this, HideLater());
}

Routine UIPopup::HideLater()
{
    co_await Seconds(autoHideSeconds());
    Hide();
}

QStringList UIPopup::LabelTexts() const
{
    QStringList texts;
    for (const TextState* label : Labels)
        texts << label->text();
    return texts;
}

TextState* UIPopup::label(int index)
{
    return StateAt(Labels, index, this, "Label");
}

ImageState* UIPopup::image(int index)
{
    return StateAt(Images, index, this, "Image");
}

ButtonState* UIPopup::button(int index)
{
    return StateAt(Buttons, index, this, "Button");
}
