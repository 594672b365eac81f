#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Observable.h"

#include <QPointer>

namespace WallComing {

/// One of the game's two clocks: it counts up, counts the music down to its end, or follows the music. The scene
/// says whether it shows its time as a text and a slider; the layout binds to timeText and the slider's values.
class Timing : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    /// Whether the layout shows the time as a text, and under it a slider.
    Q_PROPERTY(bool timeUI MEMBER timeUI)
    Q_PROPERTY(bool slider MEMBER slider)
    OBSERVABLE(QString, timeText, setTimeText, "00:00")
    OBSERVABLE(float, sliderValue, setSliderValue, 0)
    OBSERVABLE(float, sliderMaximum, setSliderMaximum, 0)

public:
    enum class TimingMode { Countup = 0, Countdown = 1, CountupToAudioTime = 2 };
    Q_ENUM(TimingMode)

    /// The count-down ends the game this far before the music's end, while the music is still heard.
    static constexpr float EndMargin = 0.35f;

    /// The clock that started last.
    static inline QPointer<Timing> ins;

    using Behaviour::Behaviour;

    void TimeStart(TimingMode mode);
    void TimePause();
    void TimeStop();
    void TimeRestart();
    /// Back to nothing, as at its start, and the exit analytics' timer restarted.
    void Init();
    /// Sends the exit analytics.
    void BMPExitGame(bool isOver);

    bool timeUI = false;
    bool slider = false;
    float time = 0;
    TimingMode timingMode = TimingMode::Countup;
    float gameTime = 0;
    float exitGameProgress = 0;
    bool timeState = false;

protected:
    void Start() override;
    void Update() override;
};

} // namespace WallComing
