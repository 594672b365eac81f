#include "CircularProgressBar.h"

#include "platform/engine/FrameLoop.h"

#include <cmath>

void CircularProgressBar::Show(int time, std::function<void()> onTrigger)
{
    m_onTrigger = std::move(onTrigger);
    _currentTime = _totalTime = float(time);
    item()->setVisible(true);
}

void CircularProgressBar::Hide()
{
    m_onTrigger = {};
    _currentTime = _totalTime = -1;
    item()->setVisible(false);
}

void CircularProgressBar::setCalibrationForm(QObject* form)
{
    if (std::exchange(_d01_4_1_FormData, form) != form)
        emit calibrationFormChanged();
}

void CircularProgressBar::Countdown()
{
    if (_currentTime <= 0)
        return;
    SetTextNumber();
    _currentTime -= Time::Delta();
    if (_currentTime <= 0) {
        _currentTime = 0;
        // A copy, since the trigger may show the ring again and so replace itself.
        if (const auto trigger = m_onTrigger)
            Guard(trigger);
        Hide();
    }
    _duration = _totalTime - _currentTime;
}

void CircularProgressBar::SetTextNumber()
{
    setFill(std::clamp((_totalTime - _currentTime) / _totalTime, 0.0f, 1.0f));
    // Whole seconds, halves rounded away from zero.
    setNumber(QString::number(std::round(std::max(_currentTime, 0.0f)), 'f', 0));
    BMPCourseCalibrateresult();
}

void CircularProgressBar::BMPCourseCalibrateresult()
{
    // Other rings, such as the count-down to the next course, have nothing to do with the calibration.
    if (!_d01_4_1_FormData || number() != "0")
        return;
    if (CalibrationTimedOut)
        CalibrationTimedOut(std::trunc(_duration));
}
