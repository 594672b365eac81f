#pragma once

#include "motion/matching/MatchPose.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Observable.h"

#include <QQuickItem>

/// The video bar of a training page: progress, time left and a menu that hides after some seconds of playback.
class FitnessVideo : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    /// The bar's position, 0 to 1; it stays where the user drags it until the pointer lets go.
    OBSERVABLE(float, processValue, setProcessValue, 0)
    OBSERVABLE(QString, videoTime, setVideoTime, "0")
    /// Whether the menu shows and takes input; the layout fades it.
    OBSERVABLE(bool, menuShown, setMenuShown, true)
    OBSERVABLE(bool, stalled, setStalled, false)

public:
    using Behaviour::Behaviour;

    Q_INVOKABLE void ShowMenu();
    Q_INVOKABLE void HideMenu();
    /// Seeks to that share of the video.
    Q_INVOKABLE void OnProcessValueChange(float value);
    /// The bar is held by the pointer, and is let go at a share.
    Q_INVOKABLE void BeginDrag();
    Q_INVOKABLE void EndDrag(float value);
    /// The pointer was taken away before it let go: the video stays where it is.
    Q_INVOKABLE void CancelDrag();
    Q_INVOKABLE void OnPointerDown();
    Q_INVOKABLE void OnPointerClick();

    /// "mm:ss" of a time left; minutes go past 59, so that an hour left reads "60:00".
    static QString FormatLeft(double seconds);

    /// Set every frame by the training page: whether it is in its playing state.
    bool isPlay = false;
    float trainTime = 0;
    QString trainProgress;
    bool ifFinish = false;
    float hideTime = 5;
    float currentHideTime = 0;

protected:
    void OnEnable() override { ShowMenu(); }
    void Update() override;

private:
    bool m_dragging = false;
    bool m_shownAtPress = true;
};

/// The two layouts of the motion-sensing page: the video over the whole screen with the camera picture in a corner,
/// or the two side by side. The choice is a setting and takes effect at once wherever it is changed.
class SwitchScreenSize : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    OBSERVABLE(bool, isDefaultSize, setIsDefaultSize, true)
    /// Whether the layout moves to a new choice with an animation.
    OBSERVABLE(bool, animated, setAnimated, false)
    Q_PROPERTY(float tweenDuration MEMBER TweenDuration)

public:
    static constexpr auto SettingKey = "IsDefaultPersonalScreenSize";

    using Behaviour::Behaviour;

    /// The stored choice, default layout when none is stored, without animation.
    Q_INVOKABLE void Init();
    Q_INVOKABLE void ChangeSize(bool isDefaultSize, bool skipTween);
    /// The user's choice on the page's own switch.
    Q_INVOKABLE void OnToggleValueChange(bool value);

    float TweenDuration = 0.8f;

protected:
    void Start() override;
    void OnEnable() override { Init(); }
};

/// A toggle's picture, by name: one for on, one for off.
class ToggleSwitchImage : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isOn READ isOn WRITE SetToggleImage NOTIFY sourceChanged)
    Q_PROPERTY(QString showImage MEMBER ShowImage NOTIFY sourceChanged)
    Q_PROPERTY(QString hideImage MEMBER HideImage NOTIFY sourceChanged)
    Q_PROPERTY(QString source READ source NOTIFY sourceChanged)

public:
    using Behaviour::Behaviour;

    void SetToggleImage(bool isOn);
    bool isOn() const { return m_isOn; }
    QString source() const { return m_isOn ? ShowImage : HideImage; }

    QString ShowImage;
    QString HideImage;

signals:
    void sourceChanged();

private:
    bool m_isOn = false;
};

/// How long a hands-free pose has been held, as a fill from 0 to 1 of the pictures beside it.
class MatchPoseProgressImage : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(MatchPose* matchPose MEMBER _matchPose)
    OBSERVABLE(float, fillAmount, setFillAmount, 0)

public:
    using Behaviour::Behaviour;
    QPointer<MatchPose> _matchPose;

protected:
    void Awake() override;
};

/// The same for several pictures at once; every picture shows the one fill.
class MatchPoseProgressMultipleImage : public MatchPoseProgressImage {
    Q_OBJECT
    QML_ELEMENT

public:
    using MatchPoseProgressImage::MatchPoseProgressImage;
};
