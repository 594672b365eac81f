#include "LoginGuards.h"

#include "platform/engine/FrameLoop.h"
#include "shell/GameEntry.h"
#include "shell/MiscUtils.h"

void CheckToggle::setMaxNumber(int maxNumber)
{
    _maxNumber = maxNumber;
    _maxNumberSet = true;
    if (input)
        input->setCharacterLimit(maxNumber);
}

void CheckToggle::Awake()
{
    // The layout may have set the number before the field.
    if (_maxNumberSet)
        setMaxNumber(_maxNumber);
}

void CheckToggle::Start()
{
    phone2Number = {{"886", 10}, {"86", 11}};
    toggle->OnValueChanged(this, [this](bool) { CheckButton(); });
    input->OnValueChanged(this, [this](const QString&) { CheckButton(); });
    phoneArea->OnValueChanged(this, [this](int) { AreaChanged(); });
    toggle->setIsOn(false);
    // The page sets its areas without a change, so the hint and the limit follow the first one from the start.
    AreaChanged();
}

void CheckToggle::CheckButton()
{
    button->setInteractable(toggle->isOn() && input->text().size() >= _maxNumber);
}

void CheckToggle::AreaChanged()
{
    CheckButton();
    const auto length = phone2Number.constFind(phoneArea->SelectedText());
    if (length == phone2Number.cend())
        return;
    input->setCharacterLimit(*length);
    if (phoneNumberText) {
        phoneNumberText->setText(GameEntry::GetLocalText("Input") + QString::number(*length)
                                 + GameEntry::GetLocalText("Bit Door Number"));
    }
}

void LoginTip::Awake()
{
    MiscUtils::IsOpenBack = false;
    tip->setActive(false);
    triggerTipBtn->OnClick(this, [this] { tip->setActive(true); });
}

void LoginTip::Update()
{
    if (toggle->isOn())
        tip->setActive(false);
    if (Input::GetKeyDown(Input::BackKey))
        MiscUtils::IsOpenBack = true;
    triggerTipBtn->setActive(!loginBtn->interactable());
}

void CheckInput::Awake()
{
    button->setInteractable(false);
    inputField->OnValueChanged(this, [this](const QString& text) { button->setInteractable(text.size() > 3); });
}

void A05_IsMaxInput::Awake()
{
    input->OnValueChanged(this, [this](const QString& text) {
        if (maxInputAction && input->characterLimit() > 0 && text.size() >= input->characterLimit())
            maxInputAction();
    });
}

void VerificationCodeCountdown::StartCountdown()
{
    time = WaitTime;
    IsStartCountdown = true;
}

void VerificationCodeCountdown::Update()
{
    // The time is the run's, so a second active carrier must not count the same frame again.
    static qint64 countedFrame = -1;
    if (!IsStartCountdown || std::exchange(countedFrame, Time::FrameCount()) == Time::FrameCount())
        return;
    time -= Time::Delta();
    if (time <= 0) {
        time = 0;
        IsStartCountdown = false;
    }
}
