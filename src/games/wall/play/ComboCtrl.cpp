/*
 * Setting the value writes the text, stops a running fade and refills the timer. Update starts the
 * fade once when that timer runs out.
 */
#include "ComboCtrl.h"

#include "platform/engine/FrameLoop.h"
#include "platform/engine/Log.h"

namespace WallComing {

void ComboCtrl::setComboValue(int value)
{
    m_comboValue = value;
    setComboNumber("X" + QString::number(value));
    ShowCombo();
    TimingStart();
}

void ComboCtrl::ShowCombo()
{
    m_fade.Stop();
    setAlpha(1);
}

void ComboCtrl::TimingStart()
{
    _time = DisplayTime;
    isTimingOver = false;
}

void ComboCtrl::TimingOver()
{
    m_fade.Stop();
    m_fade = StartCoroutine(Fade());
}

void ComboCtrl::OnEnable()
{
    setAlpha(0);
}

void ComboCtrl::Update()
{
    if (_time > 0)
        _time -= Time::Delta();
    if (_time <= 0 && !isTimingOver) {
        isTimingOver = true;
        TimingOver();
    }
}

Routine ComboCtrl::Fade()
{
    Log::Info("HideCombo");
    float value = 1;
    // Falls by the frame's duration, so the length does not depend on the frame rate. The last
    // step goes below 0 and is never shown, hence the exact 0 afterwards.
    while (value >= 0) {
        setAlpha(value);
        co_await NextFrame();
        value -= Time::Delta();
    }
    setAlpha(0);
}

} // namespace WallComing
