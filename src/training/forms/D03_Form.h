#pragma once

#include "TrainingForm.h"
#include "motion/matching/MatchPose.h"
#include "motion/overlays/DrawBonesUI.h"
#include "training/scoring/ScoreAnimation.h"
#include "training/scoring/Scorers.h"
#include "training/video/VideoManager.h"

#include <map>

struct DetectRedis;
struct OnCatchPoseEvent;

/// Motion-sensing training: the course video plays while the camera scores every move against the coach's reference
/// motion. Finished feedback segments pop up their level; replay segments record a clip of the user. At the end of
/// the video the run's score, play log and heart summary go to the results page. An exam is `D03_ExamForm`.
class D03_Form : public TrainingForm {
    Q_OBJECT
    QML_ELEMENT
    UI_FIELD(ObjectState, CameraDrawBonesShown)
    UI_FIELD(ObjectState, TipsDrawBonesShown)
    UI_FIELD(ObjectState, PauseTipsDrawBonesShown)
    /// The last segment's score, and the panel around it that shows during replay segments.
    UI_FIELD(TextState, ScoreText)
    UI_FIELD(ObjectState, ScorePanel)
    /// The device has no camera: the page says that the moves are not scored.
    UI_FIELD(ObjectState, NoCamera)
    Q_PROPERTY(DrawBonesUI* cameraDrawBones MEMBER CameraDrawBones)
    Q_PROPERTY(DrawBonesTipsUI* tipsDrawBones MEMBER TipsDrawBones)
    Q_PROPERTY(DrawBonesTipsUI* pauseTipsDrawBones MEMBER PauseTipsDrawBones)
    Q_PROPERTY(FeedBack* feedBackComp MEMBER FeedBackComp)
    Q_PROPERTY(Replay* replayComp MEMBER ReplayComp)
    Q_PROPERTY(MatchPose* matchPoseRight MEMBER MatchPoseRight)
    Q_PROPERTY(MatchPose* matchPoseLeft MEMBER MatchPoseLeft)
    Q_PROPERTY(MatchPose* matchPoseQuit MEMBER MatchPoseQuit)
    Q_PROPERTY(MatchPose* matchPoseContinue MEMBER MatchPoseContinue)
    Q_PROPERTY(QObject* scoreAnimation READ scoreAnimation WRITE setScoreAnimation)
    Q_PROPERTY(SwitchScreenSize* switchScreenSize MEMBER m_switchScreenSize)

public:
    /// (A + B + 100) / 3 of the offset share A and the angle score B, each 0 to 100.
    static float FinalScore(const std::vector<float>& offsetScores, const std::vector<float>& angleScores);

    void PlayCourse() override;
    void PauseCourse() override;
    /// The end of the run: the results page.
    virtual void OpenViewD06(const Korvato::ReplayResultsList& replays);

    /// Hands a pose event's pose, or an empty one of its stamp when nobody was seen, to both scorers, and draws it
    /// with the coach's pose at the video's time on the replay overlay.
    static void ScorePose(const OnCatchPoseEvent& event, const DetectRedis* reference, float videoTime,
                          FeedBack* feedBack, Replay* replay);
    /// The coach's pose at the end of a feedback segment, on the tips skeleton.
    static void DrawSegmentEnd(const Korvato::FeedBackResults& results, const DetectRedis* reference,
                               DrawBonesTipsUI* tips);

    int Score() const { return ScoreNum; }
    QObject* scoreAnimation() const { return ScoreAnimation; }
    void setScoreAnimation(QObject* popup) { ScoreAnimation = qobject_cast<::ScoreAnimation*>(popup); }
    const std::map<QString, QString>& Accuracies() const { return AccuracyMap; }

    std::vector<float> FeedBackOffsetScoreList;
    std::vector<float> FeedBackAngleScoreList;
    std::shared_ptr<DetectRedis> _videoSSI;
    QPointer<DrawBonesUI> CameraDrawBones;
    QPointer<DrawBonesTipsUI> TipsDrawBones;
    QPointer<DrawBonesTipsUI> PauseTipsDrawBones;
    QPointer<FeedBack> FeedBackComp;
    QPointer<Replay> ReplayComp;
    QPointer<MatchPose> MatchPoseRight;
    QPointer<MatchPose> MatchPoseLeft;
    QPointer<MatchPose> MatchPoseQuit;
    QPointer<MatchPose> MatchPoseContinue;
    QPointer<::ScoreAnimation> ScoreAnimation;
    /// The screen-size switch adds itself; runs whenever playing goes on.
    VideoEvent OnPlayCourse;

protected:
    void OnInit(const OpenRequest& request) override;
    void OnOpen(const OpenRequest& request) override;
    void OnReveal() override;
    void OnClose(bool isShutdown, const OpenRequest& request) override;
    void OnUpdate(float elapsed, float realElapsed) override;
    void OnButtonClickMessage(const ButtonMessage& message) override;
    void GotoLast() override;
    void GotoNext() override;
    void OnPlayStarted() override;
    void OnPlayCompleted() override;
    /// The video whose reference motion and addresses the run asks for.
    virtual QString VideoUuid() const;
    /// The play log of the finished run, with the offset share A, the angle score B and the final score, each 0 to
    /// 100, and the heart summary, into their data nodes for the results page.
    virtual void StorePlayLog(float offsetShare, float angleScore, float finalScore);

private:
    void OnCatch(const OnCatchPoseEvent& event);
    void OnStartFeedBack(Korvato::FeedBackResults& results);
    void OnAddFeedBackFrame(Korvato::FeedBackResults& results, const QString& timeKey);
    void OnFinishFeedBack(Korvato::FeedBackResults& results);
    void OnMatched(MatchPose* matcher, bool success);
    /// Whether the device has a camera, looked at once a second.
    void WatchCamera();

    int ScoreNum = 0;
    std::map<QString, QString> AccuracyMap;
    float _getPoseStep = 0.05f;
    float _getPoseTime = 0;
    float _videoTime = 0;
    bool _isFirstOpenShowLoading = true;
    QPointer<SwitchScreenSize> m_switchScreenSize;
    float noOnePausesTime = 5;
    float tmpPauseTime = 0;
    float m_sinceCameraCheck = 0;
};
