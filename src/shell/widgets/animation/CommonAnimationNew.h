#pragma once

#include "AnimationTracks.h"
#include "platform/engine/Behaviour.h"

#include <QQmlListProperty>

/// Animates properties of its own item through lists of tracks, each with its own keys, duration, delay and
/// direction. The tracks of one kind play one after another as a sequence; the kinds play side by side. The layout
/// that carries it declares the tracks and sets the flags.
class CommonAnimationNew : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    enum DisappearType : qint32 { Destroy = 0, Disable = 1 };
    Q_ENUM(DisappearType)

private:
    // clang-format off
    Q_PROPERTY(bool point MEMBER point NOTIFY configurationChanged)
    Q_PROPERTY(bool scale MEMBER scale NOTIFY configurationChanged)
    Q_PROPERTY(bool alpha MEMBER alpha NOTIFY configurationChanged)
    Q_PROPERTY(bool color MEMBER color NOTIFY configurationChanged)
    Q_PROPERTY(bool size MEMBER size NOTIFY configurationChanged)
    Q_PROPERTY(bool angle MEMBER angle NOTIFY configurationChanged)
    Q_PROPERTY(bool fillAmount MEMBER fillAmount NOTIFY configurationChanged)
    Q_PROPERTY(bool isLoop MEMBER isLoop NOTIFY configurationChanged)
    Q_PROPERTY(bool isPingPong MEMBER isPingPong NOTIFY configurationChanged)
    Q_PROPERTY(bool isFoward MEMBER isFoward NOTIFY configurationChanged)
    Q_PROPERTY(bool isBackInit MEMBER isBackInit NOTIFY configurationChanged)
    Q_PROPERTY(bool isAutoPlay MEMBER isAutoPlay NOTIFY configurationChanged)
    Q_PROPERTY(bool isPlayOnDisable MEMBER isPlayOnDisable NOTIFY configurationChanged)
    Q_PROPERTY(bool isDisappear MEMBER isDisappear NOTIFY configurationChanged)
    Q_PROPERTY(DisappearType disType MEMBER disType NOTIFY configurationChanged)
    Q_PROPERTY(QQmlListProperty<CommonAnimationPoint> pointAnimationList READ PointTracks CONSTANT)
    Q_PROPERTY(QQmlListProperty<CommonAnimationAngle> angleAnimationList READ AngleTracks CONSTANT)
    Q_PROPERTY(QQmlListProperty<CommonAnimationScale> scaleAnimationList READ ScaleTracks CONSTANT)
    Q_PROPERTY(QQmlListProperty<CommonAnimationColor> colorAnimationList READ ColorTracks CONSTANT)
    Q_PROPERTY(QQmlListProperty<CommonAnimationAlpha> alphaAnimationList READ AlphaTracks CONSTANT)
    Q_PROPERTY(QQmlListProperty<CommonAnimationSize> sizeAnimationList READ SizeTracks CONSTANT)
    Q_PROPERTY(QQmlListProperty<CommonAnimationFillAmount> fillAmountAnimationList READ FillAmountTracks CONSTANT)
    Q_PROPERTY(bool isPause READ IsPaused NOTIFY stateChanged)
    Q_PROPERTY(bool isStop READ IsStopping NOTIFY stateChanged)
    Q_PROPERTY(int currentPlayingCount READ CurrentPlayingCount NOTIFY stateChanged)
    // clang-format on

public:
    using Tracks = QList<CommonAnimationBase*>;

    bool point = false;
    bool scale = false;
    bool alpha = false;
    bool color = false;
    bool size = false;
    bool angle = false;
    bool fillAmount = false;
    /// A sequence that ends starts again.
    bool isLoop = false;
    /// With isLoop: each new round plays the tracks in the other order.
    bool isPingPong = false;
    /// The order of the tracks of a list: first to last, or last to first.
    bool isFoward = true;
    /// A sequence that ends puts back the start key of the track that began it.
    bool isBackInit = false;
    bool isAutoPlay = false;
    /// Enabling starts nothing while tracks still count as playing, also ones that disabling or Stop cut short.
    bool isPlayOnDisable = false;
    bool isDisappear = false;
    DisappearType disType = Destroy;
    /// When a sequence ends and no track plays any more.
    std::function<void()> lastEndAction;
    QList<CommonAnimationPoint*> pointAnimationList;
    QList<CommonAnimationAngle*> angleAnimationList;
    QList<CommonAnimationScale*> scaleAnimationList;
    QList<CommonAnimationColor*> colorAnimationList;
    QList<CommonAnimationAlpha*> alphaAnimationList;
    QList<CommonAnimationSize*> sizeAnimationList;
    QList<CommonAnimationFillAmount*> fillAmountAnimationList;
    /// Where the sequences run.
    QPointer<CommonAnimationNew> playBaseMb;

    bool IsPaused() const { return isPause; }
    bool IsStopping() const { return isStop; }
    int CurrentPlayingCount() const { return currentPlayingCount; }

    /// Every track of every kind that is on, from a count of none playing.
    Q_INVOKABLE void PlayAll();
    /// The whole list of the kind for an index below 0, otherwise the one track there; nothing while the kind is off
    /// or when there is no track at that index.
    Q_INVOKABLE CommonAnimationNew* PlayPoint(int index = -1);
    Q_INVOKABLE CommonAnimationNew* PlayAngle(int index = -1);
    Q_INVOKABLE CommonAnimationNew* PlayScale(int index = -1);
    Q_INVOKABLE CommonAnimationNew* PlayColor(int index = -1);
    Q_INVOKABLE CommonAnimationNew* PlayAlpha(int index = -1);
    Q_INVOKABLE CommonAnimationNew* PlaySize(int index = -1);
    Q_INVOKABLE CommonAnimationNew* PlayFillAmount(int index = -1);
    CommonAnimationNew* PlayAllByAnimationType(const Tracks& allAnimations);
    CommonAnimationNew* PlayOneByAnimation(CommonAnimationBase* commonAnimation);
    /// A position track that holds the start point alone, for the caller to add keys to. It replaces the track at
    /// that index, or is added at the end for an index below 0 or past the end. The kind is switched on.
    CommonAnimationPoint* CreatePointAnimation(const QVector3D& startPoint, CommonAnimationPoint::CASpace caSpace,
                                               bool foward, int index);
    CommonAnimationScale* CreateScaleAnimation(const QVector3D& startScale, bool foward, int index);
    /// Running tracks end at their next step and stay where they are.
    Q_INVOKABLE void Stop();
    Q_INVOKABLE void Pause();
    Q_INVOKABLE void Continue();
    /// No tracks, no callback and the flags as new; the kinds stay as they are.
    Q_INVOKABLE void Clear();

signals:
    void configurationChanged();
    void stateChanged();

protected:
    void OnEnable() override;
    void OnDisable() override { StopAllCoroutines(); }

private:
    QQmlListProperty<CommonAnimationPoint> PointTracks() { return {this, &pointAnimationList}; }
    QQmlListProperty<CommonAnimationAngle> AngleTracks() { return {this, &angleAnimationList}; }
    QQmlListProperty<CommonAnimationScale> ScaleTracks() { return {this, &scaleAnimationList}; }
    QQmlListProperty<CommonAnimationColor> ColorTracks() { return {this, &colorAnimationList}; }
    QQmlListProperty<CommonAnimationAlpha> AlphaTracks() { return {this, &alphaAnimationList}; }
    QQmlListProperty<CommonAnimationSize> SizeTracks() { return {this, &sizeAnimationList}; }
    QQmlListProperty<CommonAnimationFillAmount> FillAmountTracks() { return {this, &fillAmountAnimationList}; }

    using Sequence = QList<QPointer<CommonAnimationBase>>;
    template <typename Track>
    CommonAnimationNew* PlayKind(bool on, const QList<Track*>& tracks, int index);
    bool CanPlay() const;
    /// Plays the track at the index, then hands the sequence on to the next. Tracks that cannot play are passed over.
    Routine PlayAnimation(Sequence animations, bool isStartFoward, int currentIndex, int passedOver = 0);
    void HandOn(const Sequence& animations, bool order, int index, int passedOver);
    void SetCount(int count);
    void SetFlags(bool pause, bool stop);

    bool isPause = false;
    bool isStop = false;
    int currentPlayingCount = 0;
};
