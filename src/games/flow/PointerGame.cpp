/*
 * Runs a timed game from its count-down to the end of its time and mirrors it on a panel.
 * StartGame starts a routine that sets gameStarted when it ends; from then on Update takes off the
 * seconds and emits GameOver at zero. The panel looks the manager up when it is enabled, so the
 * manager must be awake by then, and follows it by signals, reading CurLastTime() directly for its
 * exit figures.
 */
#include "PointerGame.h"

#include "backend/analytics/AnalyticsEvents.h"
#include "games/kit/AudioManager.h"
#include "games/records/IconManager.h"
#include "motion/matching/MatchPose.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/Screen.h"
#include "shell/GameEntry.h"
#include "shell/forms/UIStack.h"
#include "ui/text/Format.h"

#include <QQuickItem>

QString ClockText(int seconds)
{
    return Format::MinutesClock(seconds);
}

PointerGameManager::~PointerGameManager()
{
    // A later manager may have taken the place in its Awake; it must stay when this one goes.
    if (s_current == this)
        s_current = nullptr;
}

void PointerGameManager::Awake()
{
    s_current = this;
}

void PointerGameManager::ShowPanel(const QString& name)
{
    for (QQuickItem* panel : std::as_const(panels)) {
        if (panel)
            panel->setVisible(panel->objectName() == name);
    }
}

void PointerGameManager::StartGame()
{
    ShowPanel(GAME_PANEL);
    // A second call during the count-down would otherwise leave two routines, each announcing
    // GameStart.
    m_countDown.Stop();
    m_countDown = StartCoroutine(CountDown());
}

void PointerGameManager::ResetClock()
{
    // Needed before the first Update of a run: with curLastTime still at 0, that Update would end
    // the game at once.
    curPlayedTime = 0;
    curLastTime = GameTotalTime();
    gameTimer = 0;
}

Routine PointerGameManager::CountDown()
{
    int value = TimeDown;
    AudioManager::Singleton().PlaySound(AudioManager::CountDown321, false, false);
    emit TimeDownEvent(value);
    // Sends 3 at once, then 2, 1 and 0 a second apart. The panel shows "go" for the 0 during one
    // more second, so play begins about four seconds after StartGame.
    while (value > 0) {
        co_await Seconds(1);
        emit TimeDownEvent(--value);
    }
    co_await Seconds(1);
    // Set first, so that the hook and the listeners of GameStart already find the game started.
    gameStarted = true;
    OnCountDownEnded();
    emit GameStart();
}

void PointerGameManager::Update()
{
    setGameTime(ClockText(curPlayedTime));
    if (!gameStarted)
        return;
    gameTimer += Time::Delta();
    if (gameTimer >= 1) {
        // A long frame moves the clock by one second only.
        gameTimer = 0;
        --curLastTime;
        curPlayedTime = GameTotalTime() - curLastTime;
        if (ReportsTicks())
            emit GameTimeUpdated(curLastTime);
    }
    // The flag is cleared last: the hook and the listeners of GameOver still read the game as
    // started.
    if (curLastTime <= 0) {
        OnTimeUp();
        emit GameOver();
        gameStarted = false;
    }
}

void PointerGamePanel::BackEvent()
{
    GameBPM::ExitGame();
}

void PointerGamePanel::OnEnable()
{
    m_manager = PointerGameManager::Current();
    if (!m_manager) {
        Log::Error("No game controller for the panel");
        return;
    }
    Listen(&PointerGameManager::TimeDownEvent, &PointerGamePanel::OnTimeDownUpdate);
    Listen(&PointerGameManager::GameStart, &PointerGamePanel::OnGameStart);
    Listen(&PointerGameManager::GameTimeUpdated, &PointerGamePanel::OnGameTimeUpdated);
    Listen(&PointerGameManager::GameOver, &PointerGamePanel::OnGameOver);
    OnEnabled();
}

void PointerGamePanel::OnDisable()
{
    // Without this, enabling the panel again would connect its handlers twice.
    for (const auto& connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
}

void PointerGamePanel::Start()
{
    StartCoroutine(StartRing());
    Screen::Instance().setNeverSleep(true);
    if (m_manager)
        time = float(m_manager->CurLastTime());
    // Kept apart from m_connections, so disabling the panel leaves it connected, and the check
    // prevents a second connection.
    if (backBtn && !m_backClicks)
        m_backClicks = connect(backBtn, SIGNAL(clicked()), this, SLOT(BackEvent()));
}

void PointerGamePanel::OnTimeDownUpdate(int value)
{
    setTimeDownText(value <= 0 ? QStringLiteral("go") : QString::number(value));
}

void PointerGamePanel::OnGameStart()
{
    setTimeDownShown(false);
    IconManager::CapScreen(5);
}

void PointerGamePanel::OnGameTimeUpdated(int secondsLeft)
{
    // From 15 seconds down, the sound plays again on each tick.
    if (WarnsOfTime() && secondsLeft <= WarningSeconds) {
        setTimeBorderShown(true);
        AudioManager::Singleton().PlaySound(AudioManager::TimeWarning, false, false);
    }
    setTimeText(ClockText(secondsLeft));
}

Routine PointerGamePanel::StartRing()
{
    if (matchPoseProgress)
        matchPoseProgress->Show();
    const float start = Time::Now();
    while (Time::Now() - start <= StartRingSeconds) {
        if (matchPoseProgress)
            matchPoseProgress->SetProseprogress(Time::Now() - start, StartRingSeconds);
        co_await NextFrame();
    }
    if (matchPoseProgress)
        matchPoseProgress->Hide();
    // Counting starts when the ring ends, apart from the manager's clock.
    gameTime = 0;
    exitGameProgress = 0;
    GameBPM::SetExitGame();
    isGameStart = true;
}

void PointerGamePanel::Update()
{
    if (isGameStart) {
        gameTime += Time::Delta();
        // With a time of 60, a gameTime of 30 gives 50; the manager's clock at zero sets 100,
        // whatever gameTime says.
        if (m_manager && m_manager->CurLastTime() <= 0)
            exitGameProgress = 100;
        else
            exitGameProgress = time > 0 ? gameTime / time * 100 : 0;
    }
    GameBPM::exitGameTime = std::trunc(gameTime);
    GameBPM::exitGameProgress = QString::number(exitGameProgress, 'f', 2) + "%";
}
