#pragma once

#include "motion/capture/PoseEvents.h"
#include "motion/gestures/SpeedMotionMatch.h"
#include "motion/matching/MatchPose.h"
#include "motion/overlays/DrawBonesUI.h"
#include "shell/forms/UIViewForm.h"

#include <QQmlListProperty>

namespace WallComing {

class ScoreManager;

/// The wall game's result, over its scene: the score, the best combo, the count of each judgement and the time played,
/// with play again and back, by button or by holding a pose. After a run that played to its end, the scene's
/// leaderboard shows beside it.
class G06_ScorePage : public UIViewForm {
    Q_OBJECT
    QML_ELEMENT
    UI_FIELD(ButtonState, closeButton)
    UI_FIELD(ButtonState, backMenu)
    UI_FIELD(ButtonState, rePlay)
    UI_FIELD(TextState, score)
    UI_FIELD(TextState, combo)
    UI_FIELD(TextState, perfect)
    UI_FIELD(TextState, great)
    UI_FIELD(TextState, good)
    UI_FIELD(TextState, miss)
    UI_FIELD(TextState, time)
    /// Whether the scene's leaderboard shows beside the result.
    UI_FIELD(ObjectState, leaderboard)
    /// Whether a person is seen, and so the skeletons drawn.
    UI_FIELD(ObjectState, skeleton)
    Q_PROPERTY(MatchPose* matchPoseSave MEMBER MatchPoseSave)
    Q_PROPERTY(MatchPose* matchPoseStartNext MEMBER MatchPoseStartNext)
    Q_PROPERTY(QQmlListProperty<DrawBonesTipsUI> drawBones READ drawBonesList)
    /// Where the scene's leaderboard shows.
    Q_PROPERTY(QQuickItem* leaderboardPlace MEMBER leaderboardPlace)

public:
    static inline const QString SceneName = QStringLiteral("WallComing");
    /// The object of the scene's leaderboard, shown only after a run that reached its end.
    static inline const QString SummaryObject = QStringLiteral("WallGameSummary");

    void RePlay();
    void BackToMenu();
    void UnloadScene();

    QPointer<MatchPose> MatchPoseSave;
    QPointer<MatchPose> MatchPoseStartNext;
    QList<DrawBonesTipsUI*> DrawBones;
    Korvato::SpeedMotionMatchEx SpeedMotionMatchRight;
    QPointer<ScoreManager> wallComingScoreManager;
    QPointer<QQuickItem> leaderboardPlace;

protected:
    void OnInit(const OpenRequest& request) override;
    void OnOpen(const OpenRequest& request) override;
    void OnClose(bool isShutdown, const OpenRequest& request) override;

private:
    QQmlListProperty<DrawBonesTipsUI> drawBonesList() { return {this, &DrawBones}; }
    void OnCatchPose(const OnCatchPoseEvent& event);
    void ShowScore();
    /// The scene's leaderboard: shown for a run that reached its end, hidden otherwise.
    void ShowLeaderboard(bool shown);
};

} // namespace WallComing
