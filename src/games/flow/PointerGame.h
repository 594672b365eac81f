#pragma once

#include "motion/matching/MatchPose.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Observable.h"

#include <QPointer>
#include <QQmlListProperty>

/// Seconds as two-digit minutes and seconds: 90 is "01:30".
QString ClockText(int seconds);

/// What the controllers of the torch, reaction-flow and mole games share: three panels switched by name, a 3-2-1
/// count-down and a game clock that ticks once a second. The scene declares the controller before its panels, which
/// find it through Current().
class PointerGameManager : public Behaviour {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QQuickItem* canvas MEMBER canvas)
    Q_PROPERTY(QQmlListProperty<QQuickItem> panels READ panelList)
    /// The seconds played, as the scene's GameTime text shows them.
    OBSERVABLE(QString, gameTime, setGameTime, "00:00")

public:
    static inline const QString START_PANEL = QStringLiteral("StartPanel");
    static inline const QString GAME_PANEL = QStringLiteral("GamePanel");
    static inline const QString SUMMARY_PANEL = QStringLiteral("SummaryPanel");
    static constexpr int TimeDown = 3;

    using Behaviour::Behaviour;
    ~PointerGameManager() override;

    /// The controller of the game scene that is loaded; none between games.
    static PointerGameManager* Current() { return s_current; }

    /// Activates every panel of that name and deactivates the others.
    void ShowPanel(const QString& name);
    /// The game panel and the count-down; the start panels' buttons call it too.
    Q_INVOKABLE void StartGame();

    virtual int GameTotalTime() const = 0;
    /// The run's score, as the panels show it.
    virtual int CurrentScore() const = 0;
    bool GameStarted() const { return gameStarted; }
    int CurLastTime() const { return curLastTime; }
    int CurPlayedTime() const { return curPlayedTime; }

    QPointer<QQuickItem> canvas;
    QList<QQuickItem*> panels;

signals:
    void TimeDownEvent(int value);
    void GameStart();
    /// The seconds left, after each tick of the clock.
    void GameTimeUpdated(int secondsLeft);
    void GameOver();

protected:
    void Awake() override;
    void Update() override;

    /// The clock at the start of a run.
    void ResetClock();
    /// What the game does when the count-down has ended, before GameStart.
    virtual void OnCountDownEnded() = 0;
    /// What the game does when the time is up, before GameOver.
    virtual void OnTimeUp() {}
    /// The mole game's clock reports no ticks.
    virtual bool ReportsTicks() const { return true; }
    /// Stops the clock before its time, as the mole game does when the last heart is lost.
    void StopClock() { gameStarted = false; }

    int curLastTime = 0;
    int curPlayedTime = 0;
    float gameTimer = 0;
    bool gameStarted = false;

private:
    QQmlListProperty<QQuickItem> panelList() { return {this, &panels}; }
    Routine CountDown();

    RoutineHandle m_countDown;
    static inline QPointer<PointerGameManager> s_current;
};

/// What the game panels share: the count-down overlay, the start ring, the warning of the last seconds and the
/// figures of the exit analytics. Each game adds its own texts and reactions.
class PointerGamePanel : public Behaviour {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(MatchPoseProgress* matchPoseProgress MEMBER matchPoseProgress)
    /// A button whose clicks send the exit analytics.
    Q_PROPERTY(QObject* backBtn MEMBER backBtn)
    OBSERVABLE(bool, timeDownShown, setTimeDownShown, true)
    OBSERVABLE(QString, timeDownText, setTimeDownText)
    OBSERVABLE(QString, scoreText, setScoreText, "0")
    OBSERVABLE(QString, timeText, setTimeText)
    /// The border that warns of the last seconds.
    OBSERVABLE(bool, timeBorderShown, setTimeBorderShown)

public:
    static constexpr float StartRingSeconds = 3;
    static constexpr int WarningSeconds = 15;

    using Behaviour::Behaviour;

    /// Sends the exit analytics.
    Q_INVOKABLE void BackEvent();

    PointerGameManager* Manager() const { return m_manager; }

    QPointer<MatchPoseProgress> matchPoseProgress;
    QPointer<QObject> backBtn;
    float time = 0;
    float gameTime = 0;
    float exitGameProgress = 0;
    bool isGameStart = false;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    /// Connects a handler to the controller for as long as the panel is enabled.
    template <typename Signal, typename Handler>
    void Listen(Signal signal, Handler handler)
    {
        if (m_manager)
            m_connections << connect(m_manager, signal, this, std::move(handler));
    }
    /// The game's own start texts and handlers, when the panel is enabled.
    virtual void OnEnabled() {}
    virtual void OnTimeDownUpdate(int value);
    virtual void OnGameStart();
    /// The clock's tick: the warning of the last seconds and the time text.
    virtual void OnGameTimeUpdated(int secondsLeft);
    virtual void OnGameOver() = 0;
    /// Whether the last seconds are warned of.
    virtual bool WarnsOfTime() const { return true; }

private:
    Routine StartRing();

    QPointer<PointerGameManager> m_manager;
    QList<QMetaObject::Connection> m_connections;
    QMetaObject::Connection m_backClicks;
};
