#pragma once

#include "VideoManager.h"
#include "platform/devices/VideoSurface.h"
#include "platform/engine/Observable.h"

/// Shows the picture of the scene's player on the surface of its item.
class ShowDisaplayUI : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(VideoSurface* displayUI MEMBER displayUI)

public:
    using Behaviour::Behaviour;
    QPointer<VideoSurface> displayUI;

protected:
    void Awake() override;
    void Start() override;
};

/// Shows the player's picture on the surface of its item, which stays hidden until a first frame is ready.
class AutoAddMediaPlayerToUI : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(VideoSurface* displayUI MEMBER displayUI)

public:
    using Behaviour::Behaviour;
    QPointer<VideoSurface> displayUI;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
};

/// Keeps its item, a picture that shows the video, hidden until a first frame is ready.
class MediaPlayerToUI : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* displayUI MEMBER displayUI)

public:
    using Behaviour::Behaviour;
    QPointer<QQuickItem> displayUI;

protected:
    void Awake() override;
    void OnEnable() override;
};

/// How far the video has played, from 0 to 1, for the slider of its item.
class VideoTimeSlider : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    OBSERVABLE(double, value, setValue, 0)

public:
    using Behaviour::Behaviour;

protected:
    void Update() override;
};

/// A play or a pause button: its item's click plays or pauses, and its picture shows only when it would change
/// something.
class VideoControlButton : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool playButton MEMBER PlayButton)
    OBSERVABLE(bool, showing, setShowing, false)

public:
    using Behaviour::Behaviour;
    bool PlayButton = true;

    Q_SLOT void click();

protected:
    void Start() override;
    void Update() override;
};

/// A progress bar that the user drags: the video moves its value unless the pointer is down on it, and letting go
/// reports the value chosen.
class ProgressBar : public Behaviour {
    Q_OBJECT
    QML_NAMED_ELEMENT(VideoProgressBar)
    Q_PROPERTY(double sliderValue READ sliderValue WRITE setSliderValue NOTIFY sliderValueChanged)
    Q_PROPERTY(bool isDrop READ isDrop NOTIFY isDropChanged)

public:
    using Behaviour::Behaviour;

    double value() const { return m_sliderValue; }
    void setValue(double value);
    double sliderValue() const { return m_sliderValue; }
    void setSliderValue(double value);
    bool isDrop() const { return m_isDrop; }

    Q_INVOKABLE void pointerDown();
    Q_INVOKABLE void pointerUp();

    Event<float> OnValueChange;

signals:
    void sliderValueChanged();
    void isDropChanged();

private:
    double m_sliderValue = 0;
    bool m_isDrop = false;
};
