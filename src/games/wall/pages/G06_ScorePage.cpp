/*
 * Shows the result of a run and leads on to another run or back to the menu. OnInit wires the
 * buttons and held poses once; OnOpen looks up the current scene's score, fills in the texts and
 * subscribes to pose events. Those events feed the two pose matchers, whose completed matches call
 * the same RePlay and BackToMenu as the buttons. RePlay leaves the scene loaded for the next run,
 * while BackToMenu closes the forms and unloads it.
 */
#include "G06_ScorePage.h"

#include "View_WallComingUI.h"
#include "WallGameSummary.h"
#include "backend/analytics/AnalyticsEvents.h"
#include "games/wall/flow/GameEntry.h"
#include "games/wall/music/TimingManager.h"
#include "games/wall/play/ScoreManager.h"
#include "motion/capture/PoseControlComponent.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObjects.h"
#include "platform/engine/Screen.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/forms/UIComponent.h"
#include "shell/Tools.h"
#include "shell/forms/UIStack.h"
#include "ui/text/Format.h"

#include <cmath>

namespace WallComing {

namespace {

/// The score of the wall scene now loaded, on its fixed object path.
ScoreManager* FindScoreManager()
{
    // The path is the scene's object, then "Managers", then "Score". A missing step leaves null
    // for the rest of the walk, so the caller gets null.
    QQuickItem* object = FindObject(G06_ScorePage::SceneName);
    for (const char* child : {"Managers", "Score"})
        object = object ? FindChild(object, child) : nullptr;
    return object ? GetComponent<ScoreManager>(object) : nullptr;
}

} // namespace

void G06_ScorePage::OnInit(const OpenRequest& request)
{
    UIViewForm::OnInit(request);
    closeButton.OnClick(this, [this] { BackToMenu(); });
    backMenu.OnClick(this, [this] { BackToMenu(); });
    rePlay.OnClick(this, [this] { RePlay(); });
    // The swipe is watched, and nothing is done with it.
    SpeedMotionMatchRight.OnMoved.Add(this, [](Korvato::MotionDirection) {});
    // The matchers come from the layout and may be absent; the buttons then remain. A match that
    // ends without being completed is ignored.
    if (MatchPoseSave) {
        connect(MatchPoseSave, &MatchPose::OnEndMatchEvent, this, [this](bool completed) {
            if (completed)
                RePlay();
        });
    }
    if (MatchPoseStartNext) {
        connect(MatchPoseStartNext, &MatchPose::OnEndMatchEvent, this, [this](bool completed) {
            if (completed)
                BackToMenu();
        });
    }
}

void G06_ScorePage::OnOpen(const OpenRequest& request)
{
    UIViewForm::OnOpen(request);
    // A page is reused for a later game, whose scene is another.
    wallComingScoreManager = FindScoreManager();
    Tools::ChangeMainCameraDepth(-1);
    ::GameEntry::Event->Subscribe<OnCatchPoseEvent>(this, &G06_ScorePage::OnCatchPose);
    // Hidden until the first pose arrives, so that a reused page does not open with the skeleton
    // of its last use.
    skeleton.setActive(false);
    ShowScore();
    View_WallComingUI* const host = View_WallComingUI::ins;
    // Reads runLeft and resets it in one step. A run that was left shows no leaderboard, and the
    // flag does not carry over to the next run. Without a host the leaderboard stays hidden.
    ShowLeaderboard(host && !std::exchange(host->runLeft, false));
    GameBPM::endScore = 0;
    GameBPM::endtRanking = 0;
    GameBPM::EndGame();
    Screen::Instance().setNeverSleep(true);
}

void G06_ScorePage::ShowScore()
{
    const ScoreManager* const scores = wallComingScoreManager;
    if (!scores)
        Log::Error("G06_ScorePage: the wall scene has no score");
    // Without a score manager the page still opens, with default counts and a score of 0.
    const ScoreManager::ScoreData data = scores ? scores->scoreData : ScoreManager::ScoreData{};
    // Rounded to the nearest whole number, halves away from zero: 1234.5 shows as 1235.
    score.setText(QString::number(std::lround(scores ? scores->score : 0)));
    combo.setText(QString::number(data.maxCombo));
    perfect.setText(QString::number(data.excellent));
    great.setText(QString::number(data.great));
    good.setText(QString::number(data.good));
    miss.setText(QString::number(data.miss));
    const TimingManager* const clocks = TimingManager::instance;
    // Taken from the clock that follows the music, so it is the time played; the count-down would
    // show the time remaining.
    time.setText(Format::MinutesClock(clocks && clocks->timing ? clocks->timing->time : 0));
}

void G06_ScorePage::ShowLeaderboard(bool shown)
{
    WallGame::SummaryPanel* const summary = WallGame::SummaryPanel::ins;
    // The page's own area is active only if the scene has a panel to put there, so no empty space
    // is opened for it.
    leaderboard.setActive(shown && summary);
    if (summary)
        summary->Show(shown, leaderboardPlace);
}

void G06_ScorePage::OnCatchPose(const OnCatchPoseEvent& event)
{
    // Frames are ignored while the page is hidden, so a pose held then cannot trigger a replay or
    // a return to the menu.
    if (!Visible() || !event.PhotoSSI)
        return;
    const Korvato::PhotoSSIPtr& pose = event.PhotoSSI;
    SpeedMotionMatchRight.AddFrame(&pose->keypoints);
    if (MatchPoseSave)
        MatchPoseSave->SetMatchFrame(pose);
    if (MatchPoseStartNext)
        MatchPoseStartNext->SetMatchFrame(pose);
    skeleton.setActive(true);
    for (DrawBonesTipsUI* bones : std::as_const(DrawBones)) {
        if (bones)
            bones->Draw(&pose->keypoints, false, true);
    }
}

void G06_ScorePage::OnClose(bool isShutdown, const OpenRequest& request)
{
    // The leaderboard goes home to its scene, which takes it along when it is unloaded.
    ShowLeaderboard(false);
    // Pairs with the subscription in OnOpen; a reused page would otherwise keep receiving poses
    // after it closed.
    if (::GameEntry::Event)
        ::GameEntry::Event->Unsubscribe<OnCatchPoseEvent>(this);
    UIViewForm::OnClose(isShutdown, request);
}

void G06_ScorePage::RePlay()
{
    Tools::ChangeMainCameraDepth(-10);
    // The leaderboard is put away before the flow restarts, so it does not stand over the new run.
    ShowLeaderboard(false);
    // The game's own replay: the interface hidden, the player calibrated again, and the piece played from the start.
    if (GameEntry* const flow = GameEntry::instance)
        flow->RePlay();
    else
        Log::Error("G06_ScorePage: no wall game is loaded to play again");
    ::GameEntry::UIStack->GamePop(this);
    Screen::Instance().setNeverSleep(true);
    GameBPM::StartGame();
}

void G06_ScorePage::BackToMenu()
{
    if (::GameEntry::PoseControl)
        ::GameEntry::PoseControl->CloseCamera();
    UIStack& stack = *::GameEntry::UIStack.get();
    if (UIFormLogic* const host = stack.Pop(false))
        ::GameEntry::UI->CloseUIForm(host);
    ::GameEntry::UI->CloseUIForm(this);
    stack.Pop(true);
    UnloadScene();
}

void G06_ScorePage::UnloadScene()
{
    // Unloading is requested only for a scene that is in the loaded list, so a call without one
    // does nothing.
    if (SceneManager::Instance().LoadedScenes().contains(SceneName))
        SceneManager::Instance().UnloadScene(SceneName);
}

} // namespace WallComing
