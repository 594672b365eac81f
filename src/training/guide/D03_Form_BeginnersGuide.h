#pragma once

#include "GuideSteps.h"
#include "backend/records/CourseRecords.h"
#include "motion/overlays/DrawBonesUI.h"
#include "training/scoring/ScoreAnimation.h"
#include "training/scoring/Scorers.h"

#include <map>
#include <memory>

struct DetectRedis;
struct OnCatchPoseEvent;

/// The guide's try of motion sensing: one video of a course plays with the camera open, and the user is scored as in
/// a course's training, with the skeletons and the score pop-ups. Its end ends the step; nothing is stored.
class D03_Form_BeginnersGuide : public BeginnersGuideParentClass {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(DrawBonesUI* cameraDrawBones MEMBER CameraDrawBones)
    Q_PROPERTY(DrawBonesTipsUI* tipsDrawBones MEMBER TipsDrawBones)
    Q_PROPERTY(FeedBack* feedBackComp MEMBER FeedBackComp)
    Q_PROPERTY(Replay* replayComp MEMBER ReplayComp)
    Q_PROPERTY(QObject* scoreAnimation READ scoreAnimation WRITE setScoreAnimation)
    Q_PROPERTY(int videoIndex MEMBER videoIndex)
    /// The black cover and the loading indicator, shown together until the video plays.
    UI_FIELD(ObjectState, maskBlack)
    UI_FIELD(ObjectState, CameraDrawBonesShown)
    UI_FIELD(ObjectState, TipsDrawBonesShown)
    /// The course's name and the video's, over the picture.
    UI_FIELD(TextState, CourseName)
    /// The device has no camera: the video plays unscored, and the user's half says so.
    UI_FIELD(ObjectState, NoCamera)

public:
    explicit D03_Form_BeginnersGuide(QObject* parent = nullptr);

    static constexpr int SkipFrame = 3;

    /// Counts the frame as the step does and answers whether this one asks for a pose.
    bool CanContinueRun();
    void MaskBlack(bool active);
    /// Ends the step's run: the video, the camera, the scorers.
    void Uninstall();

    QObject* scoreAnimation() const { return ScoreAnimation; }
    void setScoreAnimation(QObject* popup) { ScoreAnimation = qobject_cast<::ScoreAnimation*>(popup); }

    QString courseUUID = "1";
    int videoIndex = 0;
    CourseDetailsInfo courseDetailsInfo;
    std::shared_ptr<DetectRedis> _videoSSI;
    QPointer<DrawBonesUI> CameraDrawBones;
    QPointer<DrawBonesTipsUI> TipsDrawBones;
    QPointer<FeedBack> FeedBackComp;
    QPointer<Replay> ReplayComp;
    QPointer<::ScoreAnimation> ScoreAnimation;
    std::map<QString, QString> AccuracyMap;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void OnStartAction();
    void StartPlay();
    void OnCatch(const OnCatchPoseEvent& event);
    void OnFinishFeedBack(Korvato::FeedBackResults& results);

    float _videoTime = 0;
    int _cframe = 0;
    float m_sinceCameraCheck = 0;
    bool m_subscribed = false;
    /// Counts the starts, so that replies to an earlier one do nothing.
    int m_run = 0;
};
