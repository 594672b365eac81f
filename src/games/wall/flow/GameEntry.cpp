/*
 * Drives a session of the wall game from loading to the score page. Begin hooks up the exit button
 * and calls InitStart, which loads the sheet and hands Calibration an action to run when the
 * player is in place. That action starts WhenReady, which holds back play until the sheet music is
 * ready. RePlay goes through the same calibration and wait without loading again. A failed load
 * sets m_failed, which blocks any later start, and leaves the scene.
 */
#include "GameEntry.h"

#include "backend/analytics/AnalyticsEvents.h"
#include "device/host/ThirdPartySdkManager.h"
#include "games/wall/calibration/Calibration.h"
#include "games/wall/music/LoadEditDataJsonManager.h"
#include "games/wall/music/SheetMusicManager.h"
#include "games/wall/pages/MenuCtrl.h"
#include "games/wall/pages/View_WallComingUI.h"
#include "games/wall/play/UiCtrl.h"
#include "games/wall/play/WallManager.h"
#include "motion/capture/PoseControlComponent.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/framework/forms/UIComponent.h"
#include "shell/GameEntry.h"
#include "shell/Tools.h"
#include "shell/forms/UIStack.h"
#include "shell/pools/GlobalCoroutine.h"

namespace WallComing {

namespace {

/// Closes the game's host once its scene has gone, which reveals the wall game's details again.
Routine CloseHostAfter(QString scene)
{
    // The coroutine and the lambda each hold the name by value, so it stays valid after the flow
    // that passed it is gone.
    const std::function<bool()> unloaded = [scene] { return !SceneManager::Instance().LoadedScenes().contains(scene); };
    co_await Until(unloaded);
    co_await NextFrame();
    // Looked up after the waits, since the host may have closed in the meantime.
    if (View_WallComingUI* const host = View_WallComingUI::ins)
        host->Back();
}

} // namespace

void GameEntry::Awake()
{
    instance = this;
}

void GameEntry::OnDestroy()
{
    if (instance == this)
        instance = nullptr;
}

void GameEntry::Start()
{
    StartCoroutine(Begin());
}

Routine GameEntry::Begin()
{
    co_await NextFrame();
    if (menuCtrl)
        menuCtrl->exitBtn.onClick.Add(this, [this] { OnExit(); });
    InitStart();
}

void GameEntry::OnExit()
{
    // During play an exit is only reported here; the steps below undo a calibration or a wait for
    // the music.
    if (isPlaying()) {
        GameBPM::ExitGame();
        return;
    }
    m_waiting.Stop();
    // A stopped routine never reaches its own reset of this flag in WhenReady, so it is cleared
    // here.
    setWaitingForMusic(false);
    if (Calibration* const calibration = Calibration::ins)
        calibration->StopCalibration();
}

void GameEntry::InitStart()
{
    if (UiCtrl* const ui = UiCtrl::ins)
        ui->HideAll();
    ::GameEntry::UI->HorizontalScreen();
    ThirdPartySdkManager::SetHorizontalBarScreen();
    SheetMusicManager* const sheet = SheetMusicManager::instance;
    if (!sheet)
        throw Error("The wall game's scene has no sheet-music manager");
    // Both handlers are attached before LoadSheetMusic is called, so a failure raised during the
    // load already has its listener.
    sheet->sheetMusicOver = WhileAlive([this] { PlayOver(); });
    sheet->loadFailed.Add(this, [this](const QString& reason) { OnLoadFailed(reason); });
    LoadEditDataJsonManager::LoadJson(jsonName, WhileAlive([this](const EditData& data) {
                                          editData = data;
                                          // The music starts loading before the calibration does,
                                          // so the player's hold covers some of the loading time
                                          // and WhenReady waits only for the rest.
                                          if (SheetMusicManager* const music = SheetMusicManager::instance)
                                              music->LoadSheetMusic(data);
                                          Log::Info("讀取完成");
                                          SetPlaying(false);
                                          if (Calibration* const calibration = Calibration::ins) {
                                              calibration->StartCalibration(WhileAlive([this] {
                                                  // The handle is kept so that OnExit and RePlay can
                                                  // cancel a start that is still waiting for the
                                                  // music.
                                                  m_waiting = StartCoroutine(WhenReady([this] {
                                                      if (UiCtrl* const ui = UiCtrl::ins)
                                                          ui->ShowAll();
                                                      Play();
                                                      SetPlaying(true);
                                                  }));
                                              }));
                                          }
                                      }),
                                      WhileAlive([this](const QString& reason) { OnLoadFailed(reason); }));
}

Routine GameEntry::WhenReady(std::function<void()> then)
{
    // A failure also counts as ready. It ends the wait, which could otherwise last forever, and
    // the check of m_failed after it keeps `then` from running.
    const std::function<bool()> ready = [this] {
        const SheetMusicManager* const sheet = SheetMusicManager::instance;
        return m_failed || (sheet && sheet->IsReady());
    };
    // When the piece is ready already, the waiting flag is never raised and `then` runs without a
    // pause.
    if (!ready()) {
        setWaitingForMusic(true);
        co_await Until(ready);
        setWaitingForMusic(false);
    }
    if (!m_failed)
        then();
}

void GameEntry::OnLoadFailed(const QString& reason)
{
    // The sheet's text and its music can each report a failure. Only the first is handled, so the
    // toast, the unloading and the way back happen once.
    if (m_failed)
        return;
    m_failed = true;
    Log::Error("The wall game cannot play: " + reason);
    setWaitingForMusic(false);
    if (Calibration* const calibration = Calibration::ins)
        calibration->StopCalibration();
    ::GameEntry::UIStack->ShowToastPopWidthLocalText(LoadFailedKey);
    ::GameEntry::PoseControl->CloseCamera();
    Tools::ChangeMainCameraDepth(-1);
    ::GameEntry::UI->VerticalScreen();
    ThirdPartySdkManager::SetVerticalBarScreen();
    // The scene goes with this flow, so the way back runs on the routines that outlive it.
    const QString scene = View_WallComingUI::SceneName;
    SceneManager::Instance().UnloadScene(scene);
    // The routine waits for the scene to be gone before going back; without a GlobalCoroutine the
    // host goes back at once.
    if (GlobalCoroutine* const routines = GlobalCoroutine::Instance())
        routines->StartCoroutine(CloseHostAfter(scene));
    else if (View_WallComingUI* const host = View_WallComingUI::ins)
        host->Back();
}

void GameEntry::Play()
{
    if (SheetMusicManager* const sheet = SheetMusicManager::instance)
        sheet->Play();
    Log::Info("開始播放");
}

void GameEntry::PlayOver()
{
    Log::Info("PlayerOver");
    // Judging stops before the score page opens.
    SetPlaying(false);
    if (View_WallComingUI* const host = View_WallComingUI::ins)
        host->OpenBillingPage();
}

void GameEntry::Pass()
{
    if (SheetMusicManager* const sheet = SheetMusicManager::instance)
        sheet->Pause();
    Log::Info("暫停播放");
}

void GameEntry::RePlay()
{
    if (UiCtrl* const ui = UiCtrl::ins)
        ui->HideAll();
    // Nothing plays while the player is calibrated again: leaving now stops the calibration, and no music starts.
    SetPlaying(false);
    // A start still waiting from the previous calibration would otherwise begin the music in the
    // middle of this one.
    m_waiting.Stop();
    if (menuCtrl && menuCtrl->CalibrationCanvas)
        menuCtrl->CalibrationCanvas->setVisible(true);
    if (Calibration* const calibration = Calibration::ins) {
        // This replaces the action of the first run: the sheet is told to RePlay instead of Play,
        // and the loaded piece is used again.
        calibration->StartCalibration(WhileAlive([this] {
            m_waiting = StartCoroutine(WhenReady([this] {
                if (UiCtrl* const ui = UiCtrl::ins)
                    ui->ShowAll();
                if (SheetMusicManager* const sheet = SheetMusicManager::instance)
                    sheet->RePlay();
                SetPlaying(true);
            }));
        }));
    }
    Log::Info("重播");
}

// Keeps isPlaying and the judging of the walls in step, so changes of the play state belong here
// and not in setIsPlaying alone.
void GameEntry::SetPlaying(bool playing)
{
    setIsPlaying(playing);
    if (WallManager* const walls = WallManager::instance)
        walls->judging = playing;
}

} // namespace WallComing
