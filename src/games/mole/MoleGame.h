#pragma once

#include "games/flow/PointerGame.h"
#include "games/kit/InventoryPool.h"
#include "games/kit/ScorePromptText.h"
#include "games/launcher/ProgressButton.h"
#include "games/records/GamePlayers.h"
#include "games/records/SummaryPanel.h"
#include "platform/engine/Observable.h"

#include <QQmlComponent>
#include <QQmlListProperty>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

/// Whack-a-mole: moles, bad moles and hearts pop out of holes and the player strikes them with the hands.
namespace MoleGame {
Q_NAMESPACE

enum class HoleObjType { None = 0, NormalMole = 1, BadMole = 2, Heart = 3 };
Q_ENUM_NS(HoleObjType)

class Hole;

/// What pops out of a hole. Its animator is a small timed state machine: the layout draws the character from
/// `state` and `progress` (0 to 1 through a timed state), and the machine tells the hole when the character starts
/// to come out (BeginShowing) and when it starts to go (BeginHiding). It can be struck only while Showing.
class HoleObj : public Behaviour {
    Q_OBJECT
    QML_NAMED_ELEMENT(HoleObj)
    QML_UNCREATABLE("A hole object is a NormalMole, BadMole or Heart")

public:
    /// The animator's states, by the names of its animations; the layouts read them as HoleObj.Showing.
    enum class State { Hidden, Appearing, Showing, Hit, Wrong, Get, Hiding };
    Q_ENUM(State)
    /// What sets the animator going: the show and hide of the hole, and the three ends of a strike.
    enum class Trigger { Show, Hide, Hit, Wrong, Get };

private:
    Q_PROPERTY(MoleGame::HoleObjType Type MEMBER Type CONSTANT)
    OBSERVABLE(MoleGame::HoleObj::State, state, setState, State::Hidden)
    OBSERVABLE(float, progress, setProgress, 0)

public:
    /// Seconds of each timed state; Showing lasts until a trigger ends it, Hidden until Show.
    static float Duration(State state);

    explicit HoleObj(HoleObjType type, QObject* parent = nullptr);

    void Show() { SetTrigger(Trigger::Show); }
    void Hide() { SetTrigger(Trigger::Hide); }
    /// Whether the animator's state is Showing.
    bool IsShowing() const { return state() == State::Showing; }
    void SetTrigger(Trigger trigger);

    /// The animation events.
    virtual void BeginShowing();
    virtual void BeginHiding();

    Hole* hole() const;
    const HoleObjType Type;

protected:
    void Awake() override;
    void Update() override;

private:
    void Enter(State next);
    bool Leaving() const;

    mutable QPointer<Hole> m_hole;
    float m_elapsed = 0;
    /// A "Show" that came while the character was still going; it comes out once it has gone.
    bool m_showPending = false;
};

class NormalMole : public MoleGame::HoleObj {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit NormalMole(QObject* parent = nullptr)
        : HoleObj(HoleObjType::NormalMole, parent)
    {
    }
    void GetHit() { SetTrigger(Trigger::Hit); }
};

class BadMole : public MoleGame::HoleObj {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit BadMole(QObject* parent = nullptr)
        : HoleObj(HoleObjType::BadMole, parent)
    {
    }
    void ShowWrong() { SetTrigger(Trigger::Wrong); }
};

class Heart : public MoleGame::HoleObj {
    Q_OBJECT
    QML_NAMED_ELEMENT(MoleHeart)

public:
    explicit Heart(QObject* parent = nullptr)
        : HoleObj(HoleObjType::Heart, parent)
    {
    }
    void Get() { SetTrigger(Trigger::Get); }
    bool IsHiding() const { return state() == State::Hiding; }
};

/// One hole. Its item is the plane of its hit test; `hitPoint` marks the centre of the circle that a pointer must
/// reach, of HitRadius world units.
class Hole : public Behaviour {
    Q_OBJECT
    QML_NAMED_ELEMENT(MoleHole)
    Q_PROPERTY(QQmlListProperty<MoleGame::HoleObj> holeObjs READ holeObjList)
    Q_PROPERTY(QQuickItem* hitPoint MEMBER hitPoint)
    /// Restarted on a hit of a normal mole: turned off, then on.
    Q_PROPERTY(QQuickItem* hitHoleFX MEMBER hitHoleFX)

public:
    static constexpr qreal HitRadius = 20;

    using Behaviour::Behaviour;

    void Show(HoleObjType type);
    /// A pointer at that point of the window.
    void Hit(QPointF screenPoint);
    void DelayHide(HoleObj* object, float seconds);

    /// The hit point on the hole's plane, in world units.
    QPointF HitPointWorld() const;
    QQuickItem* selfRectTrans() const { return item(); }

    QList<HoleObj*> holeObjs;
    QPointer<QQuickItem> hitPoint;
    QPointer<QQuickItem> hitHoleFX;
    HoleObjType CurObjType = HoleObjType::None;
    QPointer<HoleObj> curHoleObj;
    RoutineHandle DelayHideCoroutine;
    bool IsHiding = true;
    bool ReadyShow = false;
    bool IsHiting = false;

private:
    QQmlListProperty<HoleObj> holeObjList() { return {this, &holeObjs}; }
    Routine DelayHideRoutine(QPointer<HoleObj> object, float seconds);
};

class MoleScorePromptText : public ScorePromptText {
    Q_OBJECT
    QML_ELEMENT

public:
    static inline const QString TemplateName = QStringLiteral("MoleScorePromptText");
    using ScorePromptText::ScorePromptText;
};

/// The game's controller: it fills the holes as time goes on and keeps the score and the hearts.
class MoleGameManager : public PointerGameManager {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<MoleGame::Hole> holes READ holeList)
    Q_PROPERTY(QQmlComponent* handFXPrefab MEMBER HandFXPrefab)
    /// The summary that files the run.
    Q_PROPERTY(SummaryPanel* summaryPanel MEMBER summaryPanel)

public:
    static constexpr int GameTotalTimeSeconds = 120;
    static constexpr int ShowBadMoleWaitTime = 20;
    static constexpr float MoleShowTime = 3;
    static constexpr float HoleShowObjInterval = 3;
    static constexpr int NormalMoleScore = 10;
    static constexpr int BadMoleScore = -10;
    static constexpr int StartHearts = 3;
    static constexpr int HeartBonus = 20;

    using PointerGameManager::PointerGameManager;

    static MoleGameManager* Instance() { return qobject_cast<MoleGameManager*>(Current()); }

    int GameTotalTime() const override { return GameTotalTimeSeconds; }
    int CurrentScore() const override { return player1 ? player1->Score : 0; }

    void RandomHoles();
    void HitNormalMole(Hole* hole);
    void HitBadMole(Hole* hole);
    void GetHeart();
    QQuickItem* GetHandFX();
    /// The busy-hole target for that many seconds played.
    static int BusyTarget(int secondsPlayed, int current);
    /// The draw of what comes out next.
    HoleObjType DrawType();
    void AddScore(int score);
    const std::shared_ptr<MoleGamePlayer>& Player() const { return player1; }

    QList<Hole*> holes;
    QPointer<QQmlComponent> HandFXPrefab;
    QPointer<::SummaryPanel> summaryPanel;
    std::shared_ptr<MoleGamePlayer> player1;
    int HoleShowingNumberIAtOneTime = 1;
    float holeShowObjTimer = 0;
    QList<Hole*> hidingHoles;
    std::vector<HoleObjType> holeObjTypePool;
    int HitMoleNumber = 0;
    int HitBadMoleNumber = 0;
    int HitHeartNumber = 0;
    std::optional<InventoryPool<>> handFXPool;
    std::optional<InventoryPool<MoleScorePromptText>> scorePromptPool;

signals:
    void OnHitMole(MoleGame::Hole* hole);
    void OnLostHeart();
    void OnGetHeart();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnCountDownEnded() override;
    bool ReportsTicks() const override { return false; }

private:
    QQmlListProperty<Hole> holeList() { return {this, &holes}; }
    void ShowRandomHidingHole();
};

/// The panel of the game itself: score, time, hearts, hand markers and the pop-ups of hits.
class GamePanel : public PointerGamePanel {
    Q_OBJECT
    QML_NAMED_ELEMENT(MoleGamePanel)
    Q_PROPERTY(QQmlListProperty<QQuickItem> hearts READ heartList)
    /// The frame of the score, where hearts go when they turn into points.
    Q_PROPERTY(QQuickItem* scoreFrame MEMBER scoreFrame)

public:
    static constexpr float HeartShowInterval = 0.25f;
    static constexpr float HeartFlySeconds = 0.5f;
    static constexpr float HeartFlyInterval = 0.2f;
    static constexpr float SummaryDelay = 1;
    static constexpr qreal PromptRise = 100;

    using PointerGamePanel::PointerGamePanel;

    QList<QQuickItem*> hearts;
    QPointer<QQuickItem> scoreFrame;
    std::vector<QPointer<QQuickItem>> handFX;
    QQuickItem* selfRectTrans() const { return item(); }

protected:
    void OnEnabled() override;
    void OnDisable() override;
    void Update() override;
    void OnGameStart() override;
    void OnGameOver() override;
    bool WarnsOfTime() const override { return false; }

private:
    QQmlListProperty<QQuickItem> heartList() { return {this, &hearts}; }
    MoleGameManager* Game() const { return qobject_cast<MoleGameManager*>(Manager()); }
    void MoveHandFX();
    void ReleaseHandFX();
    void OnGetHeart();
    void OnLostHeart();
    void OnHitMole(Hole* hole);
    Routine ShowHearts();
    Routine HeartsToPoints();
    Routine FlyHeart(QQuickItem* heart);
    Routine FollowSummary(float delay);

    QList<QMetaObject::Connection> m_gameConnections;
};

/// The start panel's two dwell buttons each start the game once.
class StartPanel : public Behaviour {
    Q_OBJECT
    QML_NAMED_ELEMENT(MoleStartPanel)
    Q_PROPERTY(ProgressButton* player1Btn MEMBER player1Btn)
    Q_PROPERTY(ProgressButton* player2Btn MEMBER player2Btn)

public:
    using Behaviour::Behaviour;

    QPointer<ProgressButton> player1Btn;
    QPointer<ProgressButton> player2Btn;

protected:
    void Awake() override;
};

/// The game's counters on the shared summary, filled when it has shown the run.
class MoleSummaryCounters : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SummaryPanel* panel MEMBER panel)
    OBSERVABLE(QString, HitMoleNumberText, setHitMoleNumberText)
    OBSERVABLE(QString, HitBadMoleNumberText, setHitBadMoleNumberText)
    OBSERVABLE(QString, HitHeartNumberText, setHitHeartNumberText)

public:
    using Behaviour::Behaviour;
    QPointer<::SummaryPanel> panel;

protected:
    void Awake() override;
};

/// A heart icon of the game panel: each time it is shown its effect restarts and it fades in.
class HeartUI : public Behaviour {
    Q_OBJECT
    QML_NAMED_ELEMENT(MoleHeartUI)
    Q_PROPERTY(QQuickItem* fx MEMBER FX)

public:
    static constexpr float FadeSeconds = 0.3f;
    using Behaviour::Behaviour;
    QPointer<QQuickItem> FX;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    QPointer<QQuickItem> image;
};

} // namespace MoleGame
