#pragma once

#include "D06_OpenData.h"
#include "ResultsForm.h"
#include "motion/gestures/SpeedMotionMatch.h"
#include "motion/matching/MatchPose.h"
#include "motion/overlays/DrawBonesUI.h"

#include <QQmlListProperty>

class PlayReplayVideo;
struct OnCatchPoseEvent;

/// The results after motion sensing: the overview, the heart rate and the first few good and bad clips of the run.
/// The camera stays on, so that the user can flip pages with a swipe of either hand and save a clip or move on by
/// holding a pose. Every clip file of the run is deleted when the form closes.
class D06 : public ResultsForm {
    Q_OBJECT
    QML_ELEMENT
    UI_FIELD(ObjectState, SaveBtn)
    UI_FIELD(ObjectState, ReplayBtn)
    /// Whether the latest camera frame showed the user.
    UI_FIELD(ObjectState, UserSeen)
    UI_FIELD(ToggleState, OkTitle0)
    UI_FIELD(ToggleState, OkTitle1)
    UI_FIELD(ToggleState, OkTitle2)
    UI_FIELD(ToggleState, FailTitle0)
    UI_FIELD(ToggleState, FailTitle1)
    UI_FIELD(ToggleState, FailTitle2)
    Q_PROPERTY(QQmlListProperty<QQuickItem> okViews READ okViews CONSTANT)
    Q_PROPERTY(QQmlListProperty<QQuickItem> failViews READ failViews CONSTANT)
    Q_PROPERTY(MatchPose* matchPoseSave MEMBER MatchPoseSave)
    Q_PROPERTY(MatchPose* matchPoseStartNext MEMBER MatchPoseStartNext)
    /// The fill of each hold.
    Q_PROPERTY(MatchPoseProgress* saveProgress MEMBER SaveProgress)
    Q_PROPERTY(MatchPoseProgress* startNextProgress MEMBER StartNextProgress)
    Q_PROPERTY(QQmlListProperty<DrawBonesUI> drawBones READ drawBones CONSTANT)
    /// Asks for a pose every second frame only.
    Q_PROPERTY(bool skipOneFrame MEMBER SkipOneFrame)

public:
    /// Where saved clips go, and the name they are saved under.
    static inline const QString Album = "KorvatoVideo";
    /// The holds' reference poses.
    static inline const QString SavePose = ":/qt/qml/Korvato/Training/poses/left-hand-up.json";
    static inline const QString StartNextPose = ":/qt/qml/Korvato/Training/poses/right-arm-out.json";

    D06();
    ~D06() override;

    QQmlListProperty<QQuickItem> okViews() { return {this, &OkViews}; }
    QQmlListProperty<QQuickItem> failViews() { return {this, &FailViews}; }
    QQmlListProperty<DrawBonesUI> drawBones() { return {this, &DrawBones}; }

    /// Saves the clip of the page in view to the gallery; nothing on the overview and heart pages.
    void SaveCurrentVideo();
    PlayReplayVideo* ClipPage(int index) const;
    const D06_OpenData& ViewData() const { return _viewData; }

    std::vector<ToggleState*> OkTitle;
    QList<QQuickItem*> OkViews;
    std::vector<ToggleState*> FailTitle;
    QList<QQuickItem*> FailViews;
    QPointer<MatchPose> MatchPoseSave;
    QPointer<MatchPose> MatchPoseStartNext;
    QPointer<MatchPoseProgress> SaveProgress;
    QPointer<MatchPoseProgress> StartNextProgress;
    QList<DrawBonesUI*> DrawBones;
    Korvato::SpeedMotionMatchEx SpeedMotionMatchRight;
    Korvato::SpeedMotionMatchEx SpeedMotionMatchLeft;
    bool SkipOneFrame = false;

protected:
    void OnInit(const OpenRequest& request) override;
    void OnOpen(const OpenRequest& request) override;
    void OnClose(bool isShutdown, const OpenRequest& request) override;
    void OnUpdate(float elapsed, float realElapsed) override;
    void OnButtonClickMessage(const ButtonMessage& message) override;
    void InternalSetVisible(bool visible) override;
    void AutoNext() override;

private:
    void OnCatchPose(const OnCatchPoseEvent& event);
    void OnSwipe(Korvato::MotionDirection direction);
    void StartNext();
    void HideClipPages();
    void DeleteClips();

    D06_OpenData _viewData;
    bool _skepCurrentFrame = false;
    /// Clip files still to delete, kept apart from the open data so that an app that quits still removes them.
    QStringList m_clips;
    float m_lastSwipe = -1000;
};
