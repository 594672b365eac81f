#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Observable.h"

#include <functional>

/// A countdown ring: the number of whole seconds left, and a ring that fills as time passes. Its layout draws
/// `fill` and shows `number`.
class CircularProgressBar : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    OBSERVABLE(float, fill, setFill, 0)
    OBSERVABLE(QString, number, setNumber)
    /// Set on the ring of the camera calibration only: that ring records a failed calibration when it runs out.
    Q_PROPERTY(QObject* calibrationForm READ calibrationForm WRITE setCalibrationForm NOTIFY calibrationFormChanged)

public:
    /// Hears of a calibration's ring at 0, with the whole seconds it ran: the app has the course analytics note it.
    static inline std::function<void(float seconds)> CalibrationTimedOut;

    /// Counts down from that many seconds, then calls the trigger and hides. No time, no count.
    void Show(int time, std::function<void()> onTrigger = {});
    Q_INVOKABLE void Hide();

    QObject* calibrationForm() const { return _d01_4_1_FormData; }
    void setCalibrationForm(QObject* form);

    float _currentTime = 0;
    float _totalTime = 0;
    float _duration = 0;
    float calibrateTime = 0;

signals:
    void calibrationFormChanged();

protected:
    void Update() override { Countdown(); }

private:
    void Countdown();
    void SetTextNumber();
    void BMPCourseCalibrateresult();

    std::function<void()> m_onTrigger;
    QPointer<QObject> _d01_4_1_FormData;
};
