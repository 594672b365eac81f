/*
 * Turns a held pose or a press into one choice, replay or back, at the end of a pose game. Both
 * ways meet in Replay and Back, which stop tracking and start a routine that unloads the scene and
 * then calls the game mask, or withoutMask when there is none. The static s_choice is shared by
 * all instances and keeps a second choice out while the first runs.
 */
#include "GamePoseControl.h"

#include "GameInfo.h"
#include "View_GameMaskUI.h"
#include "backend/analytics/AnalyticsEvents.h"
#include "device/host/ThirdPartySdkManager.h"
#include "games/input/InputHelper.h"
#include "motion/matching/MatchPose.h"
#include "motion/overlays/DrawBonesUI.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/framework/forms/UIComponent.h"
#include "shell/pools/GlobalCoroutine.h"

void GamePoseControl::Start()
{
    if (MatchPoseReplay)
        connect(MatchPoseReplay, &MatchPose::OnEndMatchEvent, this, &GamePoseControl::MatchPoseReplay_OnEndMatchEvent);
    if (MatchPoseBack)
        connect(MatchPoseBack, &MatchPose::OnEndMatchEvent, this, &GamePoseControl::MatchPoseBack_OnEndMatchEvent);
    replayButton.OnClick(this, [this] { Replay(); });
    backButton.OnClick(this, [this] { Back(); });
}

void GamePoseControl::Update()
{
    try {
        const Korvato::PhotoSSIPtr pose = InputHelper::PhotoSSI;
        // Both holds get the frame even when no person is seen and the pose is null.
        if (MatchPoseReplay)
            MatchPoseReplay->SetMatchFrame(pose);
        if (MatchPoseBack)
            MatchPoseBack->SetMatchFrame(pose);
        skeleton.setActive(pose != nullptr);
        if (pose && _drawBonesTipsUI)
            _drawBonesTipsUI->Draw(&pose->keypoints, false, true);
    } catch (const std::exception& error) {
        Log::Error(QString("GamePoseControl: ") + error.what());
    }
}

void GamePoseControl::MatchPoseReplay_OnEndMatchEvent(bool success)
{
    // A match that ends without success chooses nothing.
    if (success)
        Replay();
}

void GamePoseControl::MatchPoseBack_OnEndMatchEvent(bool success)
{
    if (success)
        Back();
}

bool GamePoseControl::ChoiceRunning()
{
    return s_choice.IsRunning();
}

bool GamePoseControl::StartChoice(Routine routine)
{
    // Tested here as well as in Back and Replay, so that no caller can replace the handle of a
    // running choice.
    if (ChoiceRunning())
        return false;
    GlobalCoroutine* const host = GlobalCoroutine::Instance();
    if (!host)
        return false;
    s_choice = host->StartCoroutine(std::move(routine));
    return true;
}

QString GamePoseControl::CurrentScene()
{
    const QString* const scene = VarCurrentGameScene::Get();
    if (!scene || scene->isEmpty()) {
        Log::Error("GamePoseControl: no game scene is loaded");
        return {};
    }
    return *scene;
}

void GamePoseControl::Back()
{
    // The first choice wins: a click and a hold of the same moment start one unload.
    if (ChoiceRunning())
        return;
    InputHelper::StopTrack();
    // The name is read now and handed to the routine by value, so the unload does not depend on
    // this component.
    const QString scene = CurrentScene();
    GameEntry::UI->VerticalScreen();
    ThirdPartySdkManager::SetVerticalBarScreen();
    StartChoice(UnloadSceneAndBack(scene));
}

void GamePoseControl::Replay()
{
    // Left before tracking is stopped, so an ignored choice changes nothing.
    if (ChoiceRunning())
        return;
    InputHelper::StopTrack();
    // The start is reported only when the routine was really started.
    if (StartChoice(UnloadSceneAndReplay(CurrentScene())))
        GameBPM::StartGame();
}

void GamePoseControl::BMPStartGame()
{
    GameBPM::StartGame();
}

Routine GamePoseControl::UnloadScene(QString sceneName)
{
    // With no scene known there is nothing to wait for, and the choice still goes on to the mask.
    if (sceneName.isEmpty())
        co_return;
    SceneManager::Instance().UnloadScene(sceneName);
    const std::function<bool()> unloaded = [sceneName] {
        return !SceneManager::Instance().LoadedScenes().contains(sceneName);
    };
    // The scene must be off the loaded list before the mask goes on: InitScene does not load a
    // scene that is still listed, so a replay would show no game.
    co_await Until(unloaded);
}

Routine GamePoseControl::UnloadSceneThen(QString sceneName, void (*then)(View_GameMaskUI& mask), bool replay)
{
    co_await UnloadScene(sceneName);
    co_await NextFrame();
    // Ins is a QPointer, so a mask that was destroyed reads as null and withoutMask is tried next.
    if (View_GameMaskUI* const mask = View_GameMaskUI::Ins)
        then(*mask);
    else if (withoutMask)
        withoutMask(replay);
    else
        Log::Warning("GamePoseControl: no game mask to go on from");
}

Routine GamePoseControl::UnloadSceneAndBack(QString sceneName)
{
    return UnloadSceneThen(
        std::move(sceneName), [](View_GameMaskUI& mask) { mask.Back(); }, false);
}

Routine GamePoseControl::UnloadSceneAndReplay(QString sceneName)
{
    return UnloadSceneThen(
        std::move(sceneName), [](View_GameMaskUI& mask) { mask.InitScene(); }, true);
}
