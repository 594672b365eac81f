#pragma once

#include "platform/engine/Behaviour.h"

#include <QColor>
#include <QVector2D>
#include <QVector3D>

#include <functional>
#include <optional>

/// Animates properties of its own item through lists of keys: the position, the angles, the scale, the colour, the
/// opacity, the size and the share of a picture drawn. Each property is a track with its own keys, delay, duration
/// and end callback; the tracks that are switched on run side by side, linearly from key to key. The layout that
/// carries it sets the keys and flags.
class CommonAnimation : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    enum AnimationType : qint32 { Point = 1, Angle = 2, Scale = 3, Color = 4, Alpha = 5, Size = 6, FillAmount = 7 };
    Q_ENUM(AnimationType)
    enum CASpace : qint32 { TransformSelf = 0, TransformWorld = 1, RectTransformSelf = 2 };
    Q_ENUM(CASpace)
    enum DisappearType : qint32 { Destroy = 0, Disable = 1 };
    Q_ENUM(DisappearType)

private:
    // clang-format off
    Q_PROPERTY(bool point MEMBER point NOTIFY configurationChanged)
    Q_PROPERTY(bool angle MEMBER angle NOTIFY configurationChanged)
    Q_PROPERTY(bool scale MEMBER scale NOTIFY configurationChanged)
    Q_PROPERTY(bool color MEMBER color NOTIFY configurationChanged)
    Q_PROPERTY(bool alpha MEMBER alpha NOTIFY configurationChanged)
    Q_PROPERTY(bool size MEMBER size NOTIFY configurationChanged)
    Q_PROPERTY(bool fillAmount MEMBER fillAmount NOTIFY configurationChanged)
    Q_PROPERTY(QList<QVector3D> pointList MEMBER pointList NOTIFY configurationChanged)
    Q_PROPERTY(QList<QVector3D> angleList MEMBER angleList NOTIFY configurationChanged)
    Q_PROPERTY(QList<QVector3D> scaleList MEMBER scaleList NOTIFY configurationChanged)
    Q_PROPERTY(QList<QColor> colorList MEMBER colorList NOTIFY configurationChanged)
    Q_PROPERTY(QList<qreal> alphaList MEMBER alphaList NOTIFY configurationChanged)
    Q_PROPERTY(QList<QVector2D> sizeList MEMBER sizeList NOTIFY configurationChanged)
    Q_PROPERTY(QList<qreal> fillAmountList MEMBER fillAmountList NOTIFY configurationChanged)
    Q_PROPERTY(float pointDelayTime MEMBER pointDelayTime NOTIFY configurationChanged)
    Q_PROPERTY(float angleDelayTime MEMBER angleDelayTime NOTIFY configurationChanged)
    Q_PROPERTY(float scaleDelayTime MEMBER scaleDelayTime NOTIFY configurationChanged)
    Q_PROPERTY(float colorDelayTime MEMBER colorDelayTime NOTIFY configurationChanged)
    Q_PROPERTY(float alphaDelayTime MEMBER alphaDelayTime NOTIFY configurationChanged)
    Q_PROPERTY(float sizeDelayTime MEMBER sizeDelayTime NOTIFY configurationChanged)
    Q_PROPERTY(float fillAmountDelayTime MEMBER fillAmountDelayTime NOTIFY configurationChanged)
    Q_PROPERTY(float pointTime MEMBER pointTime NOTIFY configurationChanged)
    Q_PROPERTY(float angleTime MEMBER angleTime NOTIFY configurationChanged)
    Q_PROPERTY(float scaleTime MEMBER scaleTime NOTIFY configurationChanged)
    Q_PROPERTY(float colorTime MEMBER colorTime NOTIFY configurationChanged)
    Q_PROPERTY(float alphaTime MEMBER alphaTime NOTIFY configurationChanged)
    Q_PROPERTY(float sizeTime MEMBER sizeTime NOTIFY configurationChanged)
    Q_PROPERTY(float fillAmountTime MEMBER fillAmountTime NOTIFY configurationChanged)
    Q_PROPERTY(CASpace caSpace MEMBER caSpace NOTIFY configurationChanged)
    Q_PROPERTY(bool isLoop MEMBER isLoop NOTIFY configurationChanged)
    Q_PROPERTY(bool isPingPong MEMBER isPingPong NOTIFY configurationChanged)
    Q_PROPERTY(bool isFoward MEMBER isFoward NOTIFY configurationChanged)
    Q_PROPERTY(bool isAutoPlay MEMBER isAutoPlay NOTIFY configurationChanged)
    Q_PROPERTY(bool isBackInit MEMBER isBackInit NOTIFY configurationChanged)
    Q_PROPERTY(bool isPlayOnDisable MEMBER isPlayOnDisable NOTIFY configurationChanged)
    Q_PROPERTY(bool isDisappear MEMBER isDisappear NOTIFY configurationChanged)
    Q_PROPERTY(DisappearType disType MEMBER disType NOTIFY configurationChanged)
    Q_PROPERTY(bool isPause READ IsPaused NOTIFY stateChanged)
    Q_PROPERTY(bool isStop READ IsStopping NOTIFY stateChanged)
    Q_PROPERTY(int animationNum READ AnimationNum NOTIFY stateChanged)
    Q_PROPERTY(int currentFisishNum READ CurrentFinishNum NOTIFY stateChanged)
    // clang-format on

public:
    bool point = false;
    bool angle = false;
    bool scale = false;
    bool color = false;
    bool alpha = false;
    bool size = false;
    bool fillAmount = false;
    std::function<void()> pointEndAction;
    std::function<void()> angleEndAction;
    std::function<void()> scaleEndAction;
    std::function<void()> colorEndAction;
    std::function<void()> alphaEndAction;
    std::function<void()> sizeEndAction;
    std::function<void()> fillAmountEndAction;
    /// When every track that the last play started has finished.
    std::function<void()> lastEndAction;
    QList<QVector3D> pointList;
    QList<QVector3D> angleList; ///< Degrees.
    QList<QVector3D> scaleList;
    QList<QColor> colorList;
    QList<qreal> alphaList;
    QList<QVector2D> sizeList;
    QList<qreal> fillAmountList;
    /// Before the track starts, and before each further cycle of a loop; real time.
    float pointDelayTime = 0;
    float angleDelayTime = 0;
    float scaleDelayTime = 0;
    float colorDelayTime = 0;
    float alphaDelayTime = 0;
    float sizeDelayTime = 0;
    float fillAmountDelayTime = 0;
    /// Through the whole key list once; 0 moves one segment a frame.
    float pointTime = 1;
    float angleTime = 1;
    float scaleTime = 1;
    float colorTime = 1;
    float alphaTime = 1;
    float sizeTime = 1;
    float fillAmountTime = 1;
    CASpace caSpace = TransformSelf;
    bool isLoop = false;
    /// With isLoop: turns back at each end rather than starting over.
    bool isPingPong = false;
    bool isFoward = true;
    bool isAutoPlay = false;
    /// A finished track puts its property back to its start key.
    bool isBackInit = false;
    /// Kept with the configuration; nothing reads it.
    bool isPlayOnDisable = false;
    bool isDisappear = false;
    DisappearType disType = Destroy;

    bool IsPaused() const { return isPause; }
    bool IsStopping() const { return isStop; }
    int AnimationNum() const { return animationNum; }
    int CurrentFinishNum() const { return currentFisishNum; }

    /// The start key of every track that is switched on.
    Q_INVOKABLE void Init();
    /// The start key of one track: the first key, or the last when the keys play backward.
    void Init(AnimationType type);
    Q_INVOKABLE void Play();
    Q_INVOKABLE void PlayPoint() { StartTracks(Point); }
    Q_INVOKABLE void PlayAngle() { StartTracks(Angle); }
    Q_INVOKABLE void PlayScale() { StartTracks(Scale); }
    Q_INVOKABLE void PlayColor() { StartTracks(Color); }
    Q_INVOKABLE void PlayAlpha() { StartTracks(Alpha); }
    Q_INVOKABLE void PlaySize() { StartTracks(Size); }
    Q_INVOKABLE void PlayFillAmount() { StartTracks(FillAmount); }
    /// Every running track goes back to its start key and ends, without its callbacks.
    Q_INVOKABLE void Stop();
    Q_INVOKABLE void Pause();
    Q_INVOKABLE void Continue();
    /// Every track off, no keys, no callbacks, no delays and no durations, and the flags as new.
    Q_INVOKABLE void Clear();

signals:
    void configurationChanged();
    void stateChanged();

protected:
    void OnEnable() override;
    void OnDisable() override { StopAllCoroutines(); }

private:
    /// Starts every track that is on, or only that one, when it has something to animate.
    void StartTracks(std::optional<AnimationType> only);
    Routine PlayTrack(AnimationType type, float delay, float duration, quint64 stops);
    void Finish(AnimationType type);

    bool IsOn(AnimationType type) const;
    int KeyCount(AnimationType type) const;
    /// More than two keys, or two that differ.
    bool HasMovement(AnimationType type) const;
    float DelayOf(AnimationType type) const;
    float DurationOf(AnimationType type) const;
    const std::function<void()>& EndActionOf(AnimationType type) const;
    /// Sets the property between two keys; false when the keys are no longer there.
    bool Set(AnimationType type, int from, int to, float progress);
    void SetFlags(bool pause, bool stop);

    bool isPause = false;
    bool isStop = false;
    int animationNum = 0;
    int currentFisishNum = 0;
    /// Counts the stops asked for, so that a stop reaches every track that ran when it came, and none of a later play.
    quint64 m_stops = 0;
};
