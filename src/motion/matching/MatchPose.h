#pragma once

#include "motion/model/EngineDefine.h"
#include "motion/model/PoseData.h"
#include "platform/engine/Behaviour.h"

/// A hands-free button: the user takes one of the reference poses and holds it for MatchDuration seconds. The page
/// offers every pose it receives; the hold advances once a frame.
class MatchPose : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float matchSocre MEMBER MatchSocre)
    Q_PROPERTY(float matchDuration MEMBER MatchDuration)
    Q_PROPERTY(float matchIntervalsDuration MEMBER MatchIntervalsDuration)
    /// The files of the reference poses, each a pose in JSON.
    Q_PROPERTY(QStringList orgSSIData MEMBER _orgSSIData)
    Q_PROPERTY(Korvato::EBones matchBones MEMBER MatchBones)

public:
    using Behaviour::Behaviour;

    void Init();
    void SetMatchFrame(const Korvato::PhotoSSIPtr& ssidata);
    Q_INVOKABLE void MatchSuccess();
    Q_INVOKABLE void MatchFail();

    bool IsHolding() const { return _IsFirstMatch; }
    float Progress() const { return _MatchProgress; }

    float MatchSocre = 0.63f;
    float MatchDuration = 3;
    float MatchIntervalsDuration = 1;
    QStringList _orgSSIData;
    std::vector<Korvato::PhotoSSIData> _orgPhotoSSI;
    Korvato::EBones MatchBones = Korvato::EBones::FullBody;

signals:
    void OnStartMatchEvent();
    /// True: held for the whole time; false: broken off.
    void OnEndMatchEvent(bool completed);
    void OnMatchProgressEvent(float seconds, float duration);

protected:
    void Update() override;
    void OnDisable() override;
    /// Whether the pose goes on with a running hold.
    virtual bool Matches(const Korvato::PhotoSSIData& ssidata) const;
    bool MatchesAReference(const Korvato::PhotoSSIData& ssidata) const;

    bool _IsFirstMatch = false;
    float _MatchProgress = 0;
    float _LastMatchSuccessTime = 0;
    bool _inited = false;
};

/// A hold that, once it has lasted MatchStartTime, runs on to its end whatever pose is seen, unless nobody is seen.
class MatchPoseWithStartTime : public MatchPose {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float matchStartTime MEMBER MatchStartTime)

public:
    using MatchPose::MatchPose;

    float MatchStartTime = 1;

protected:
    bool Matches(const Korvato::PhotoSSIData& ssidata) const override;
};

/// The fill and the count-down beside a hold.
class MatchPoseProgress : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float fill READ fill NOTIFY changed)
    Q_PROPERTY(QString timeText READ timeText NOTIFY changed)

public:
    using Behaviour::Behaviour;

    Q_INVOKABLE void Show();
    Q_INVOKABLE void Hide();
    Q_INVOKABLE void SetProseprogress(float ctime, float duration);

    float fill() const { return m_fill; }
    QString timeText() const { return m_timeText; }

signals:
    void changed();

private:
    float m_fill = 0;
    QString m_timeText;
};
