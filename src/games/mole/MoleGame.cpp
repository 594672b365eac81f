/*
 * Runs the mole game: characters come out of holes, body pointers strike them, and a panel shows
 * the score, the hearts and the clock. In each frame of a running game the manager fills free
 * holes and then tries the pointers on the holes; Hole::Hit judges a strike and reports it to the
 * manager, which changes the player and emits the signals that the panel answers with prompts and
 * heart icons. A hole is free when IsHiding is set and ReadyShow is not. The state machine in
 * HoleObj maintains both flags as its character comes and goes, so a change to its states also
 * changes which holes can be drawn.
 */
#include "MoleGame.h"

#include "games/input/InputHelper.h"
#include "games/kit/AudioManager.h"
#include "games/kit/GameWorld.h"
#include "games/records/IconManager.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneObjects.h"
#include "platform/engine/Tween.h"
#include "shell/GameEntry.h"
#include "shell/forms/UIStack.h"

#include <QQuickItem>

namespace MoleGame {

namespace {

void Play(const QString& sound)
{
    AudioManager::Singleton().PlaySound(sound, false, false);
}

/// Turned off, then on: the layout restarts what it shows when it is shown.
void Restart(QQuickItem* effect)
{
    if (!effect)
        return;
    effect->setVisible(false);
    effect->setVisible(true);
}

} // namespace

// The hole object and its animator.

HoleObj::HoleObj(HoleObjType type, QObject* parent)
    : Behaviour(parent)
    , Type(type)
{
}

// Zero stands for a state without an end of its own, and Update then leaves it alone.
float HoleObj::Duration(State state)
{
    switch (state) {
    case State::Appearing: return 0.3f;
    case State::Hiding: return 0.35f;
    case State::Hit:
    case State::Get: return 0.5f;
    case State::Wrong: return 0.6f;
    case State::Hidden:
    case State::Showing: break;
    }
    return 0; // Hidden and Showing last until a trigger.
}

// The result is kept, so the walk up the parents is repeated only as long as no hole has been
// found.
Hole* HoleObj::hole() const
{
    // The hole of the nearest object above it: the layout may wrap the characters in items of its own.
    for (const QQuickItem* above = item() ? item()->parentItem() : nullptr; !m_hole && above;
         above = above->parentItem())
        m_hole = GetComponent<Hole>(above);
    return m_hole;
}

void HoleObj::Awake()
{
    hole();
}

bool HoleObj::Leaving() const
{
    const State now = state();
    return now == State::Hiding || now == State::Hit || now == State::Wrong || now == State::Get;
}

// The state is set before Leaving is asked, because Leaving reads it. The hole's flags therefore
// change at the start of an animation, not at its end.
void HoleObj::Enter(State next)
{
    m_elapsed = 0;
    setProgress(0);
    setState(next);
    if (next == State::Appearing)
        BeginShowing();
    else if (Leaving())
        BeginHiding();
}

// A show order that comes while the object is leaving is kept in m_showPending and carried out
// once it is hidden; one that comes while it is appearing or out changes nothing.
void HoleObj::SetTrigger(Trigger trigger)
{
    const State now = state();
    if (trigger == Trigger::Show) {
        if (now == State::Hidden)
            Enter(State::Appearing);
        else if (Leaving())
            m_showPending = true;
        return;
    }
    if (trigger == Trigger::Hide) {
        if (m_showPending) {
            // Ordered out before it came out: the hole is free again.
            m_showPending = false;
            // Clears ReadyShow and sets IsHiding again, the pair that marks a free hole. The
            // cancelled show would otherwise leave ReadyShow set and keep the hole out of later
            // draws. The leaving animation itself goes on.
            BeginShowing();
            BeginHiding();
        } else if (now == State::Appearing || now == State::Showing) {
            Enter(State::Hiding);
        }
        return;
    }
    // Strikes count only on an object that is fully out, not while it is appearing or leaving.
    if (now != State::Showing)
        return;
    if (trigger == Trigger::Hit)
        Enter(State::Hit);
    else if (trigger == Trigger::Wrong)
        Enter(State::Wrong);
    else if (trigger == Trigger::Get)
        Enter(State::Get);
}

void HoleObj::Update()
{
    const float duration = Duration(state());
    if (duration <= 0)
        return;
    m_elapsed += Time::Delta();
    // Appearing lasts 0.3 seconds, so after 0.15 the progress is 0.5; a long frame is capped at 1.
    setProgress(std::min(m_elapsed / duration, 1.0f));
    if (m_elapsed < duration)
        return;
    if (state() == State::Appearing) {
        Enter(State::Showing);
    } else {
        // Passes through Hidden even when a show is waiting. The exchange clears the waiting order
        // before it is carried out, so it runs once.
        Enter(State::Hidden);
        if (std::exchange(m_showPending, false))
            Enter(State::Appearing);
    }
}

void HoleObj::BeginShowing()
{
    if (Hole* const owner = hole()) {
        owner->IsHiding = false;
        owner->ReadyShow = false;
    }
}

// The hole counts as free from the moment its object starts to leave. A draw of the same object in
// that time is why m_showPending exists.
void HoleObj::BeginHiding()
{
    if (Hole* const owner = hole()) {
        owner->IsHiding = true;
        owner->IsHiting = false;
    }
}

// The hole.

void Hole::Show(HoleObjType type)
{
    const auto found =
        std::ranges::find_if(holeObjs, [type](const HoleObj* object) { return object && object->Type == type; });
    // A hole without that object shows nothing and stays free.
    if (found == holeObjs.end())
        return;
    // Set before the object is told to show, because BeginShowing clears it. In the other order it
    // could stay set and the hole would not be drawn again.
    ReadyShow = true;
    HoleObj* const object = *found;
    if (type == HoleObjType::NormalMole)
        Play(AudioManager::ShowNormalMole);
    else if (type == HoleObjType::BadMole)
        Play(AudioManager::RedMoleWarning);
    object->Show();
    curHoleObj = object;
    CurObjType = type;
    DelayHide(object, MoleGameManager::MoleShowTime);
}

void Hole::DelayHide(HoleObj* object, float seconds)
{
    // A timer left from the previous object would otherwise cut the new one short and clear
    // curHoleObj under it.
    DelayHideCoroutine.Stop();
    DelayHideCoroutine = StartCoroutine(DelayHideRoutine(object, seconds));
}

Routine Hole::DelayHideRoutine(QPointer<HoleObj> object, float seconds)
{
    co_await Seconds(seconds);
    if (object)
        object->Hide();
    // From here the hole takes no strikes, even while the object is still sinking.
    curHoleObj = nullptr;
    CurObjType = HoleObjType::None;
}

QPointF Hole::HitPointWorld() const
{
    const QQuickItem* const plane = item();
    // A hole without a hit point of its own is struck around its centre.
    const QQuickItem* const centre = hitPoint ? hitPoint.data() : plane;
    return plane ? GameWorld::CentreOf(*centre, *plane) : QPointF();
}

// The pointer must be within HitRadius of the hit point and an object must be out there. A pointer
// that rests on an empty hole has no effect until something is showing.
void Hole::Hit(QPointF screenPoint)
{
    MoleGameManager* const game = MoleGameManager::Instance();
    const QQuickItem* const plane = item();
    // Nothing is struck once the game is over.
    if (!game || !game->GameStarted() || !plane)
        return;
    if (!GameWorld::Touches(*plane, screenPoint, HitPointWorld(), HitRadius))
        return;
    if (CurObjType == HoleObjType::None || !curHoleObj || !curHoleObj->IsShowing() || IsHiting)
        return;
    // Holds off a second strike until BeginHiding clears it as the object leaves.
    IsHiting = true;
    HoleObj* const object = curHoleObj;
    switch (CurObjType) {
    case HoleObjType::Heart:
        Log::Info("GetHeart");
        static_cast<Heart*>(object)->Get();
        game->GetHeart();
        break;
    case HoleObjType::BadMole:
        Log::Info("HitBadMole");
        // The manager is told while CurObjType still names the struck object, since the panel
        // reads it to choose the score it shows.
        game->HitBadMole(this);
        static_cast<BadMole*>(object)->ShowWrong();
        break;
    case HoleObjType::NormalMole:
        Restart(hitHoleFX);
        game->HitNormalMole(this);
        static_cast<NormalMole*>(object)->GetHit();
        break;
    case HoleObjType::None: break;
    }
    // The object's animation takes it away; its type stays until the next show.
    DelayHideCoroutine.Stop();
}

// The controller.

void MoleGameManager::Awake()
{
    PointerGameManager::Awake();
    QQuickItem* const root = item();
    // Built here because the pools need the scene item as the root for their waiting items.
    handFXPool.emplace(HandFXPrefab.data(), 64, root);
    scorePromptPool.emplace(MoleScorePromptText::TemplateName, 64, root);
}

void MoleGameManager::Start()
{
    // A bad mole emits OnHitMole as well as OnLostHeart, so HitMoleNumber counts both kinds and
    // HitBadMoleNumber the bad ones alone.
    connect(this, &MoleGameManager::OnHitMole, this, [this] { ++HitMoleNumber; });
    connect(this, &MoleGameManager::OnLostHeart, this, [this] { ++HitBadMoleNumber; });
    connect(this, &MoleGameManager::OnGetHeart, this, [this] { ++HitHeartNumber; });
    // The player has to exist before StartGame, as scoring and hearts work on it.
    player1 = std::make_shared<MoleGamePlayer>(NewPlayer<MoleGamePlayer>());
    if (summaryPanel)
        summaryPanel->SetRun(player1);
    HoleShowingNumberIAtOneTime = 1;
    ResetClock();
    StartGame();
    if (GameEntry::UIStack)
        GameEntry::UIStack->HideLoadingPop();
    IconManager::SaveIcon(player1->Name);
}

void MoleGameManager::OnCountDownEnded()
{
    Play(AudioManager::MoleGameStart);
}

void MoleGameManager::Update()
{
    PointerGameManager::Update();
    if (!gameStarted)
        return;
    // Holes are filled before the strikes are tried. A character that has just begun to appear is
    // not out yet, so it cannot be struck in the same frame.
    RandomHoles();
    for (const QVector3D& pointer : InputHelper::GetTouchPositions()) {
        for (Hole* hole : std::as_const(holes)) {
            if (hole)
                hole->Hit(pointer.toPointF());
        }
    }
}

// How many holes should be busy at once. From the 1 set at the start it stays 1 up to second 5, is
// 2 from 6, keeps its value at 30, is 3 from 31 to 60 and 4 after that.
int MoleGameManager::BusyTarget(int secondsPlayed, int current)
{
    if (secondsPlayed <= 5 || secondsPlayed == 30)
        return current;
    if (secondsPlayed < 30)
        return 2;
    if (secondsPlayed <= 60)
        return 3;
    return 4;
}

void MoleGameManager::RandomHoles()
{
    holeShowObjTimer += Time::Delta();
    hidingHoles.clear();
    for (Hole* hole : std::as_const(holes)) {
        if (hole && hole->IsHiding && !hole->ReadyShow)
            hidingHoles << hole;
    }
    HoleShowingNumberIAtOneTime = BusyTarget(curPlayedTime, HoleShowingNumberIAtOneTime);
    // The holes that are not free are the busy ones: of 9 holes with 7 free, 2 are busy, and a
    // target of 3 brings out one more. One hole is added per frame this way, so a raised target is
    // reached over several frames.
    if (holes.size() - hidingHoles.size() < HoleShowingNumberIAtOneTime)
        ShowRandomHidingHole();
    // The interval brings out a character whatever the target says, so more holes than the target
    // can be busy.
    if (holeShowObjTimer >= HoleShowObjInterval) {
        holeShowObjTimer = 0;
        ShowRandomHidingHole();
    }
}

void MoleGameManager::ShowRandomHidingHole()
{
    // With every hole busy there is nothing to draw.
    if (hidingHoles.isEmpty())
        return;
    // Taking the hole out of the list keeps a second draw in the same frame from choosing it
    // again.
    Hole* const hole = hidingHoles.takeAt(Random::Range(0, int(hidingHoles.size())));
    hole->Show(DrawType());
}

// The pool's entries are weights. With all three kinds in it there are 100, so a normal mole has a
// chance of 50 in 100, a bad one 30 and a heart 20; early on with full hearts, only normal moles
// come.
HoleObjType MoleGameManager::DrawType()
{
    holeObjTypePool.assign(50, HoleObjType::NormalMole);
    // Total time less the time left gives the seconds played.
    if (GameTotalTime() - curLastTime >= ShowBadMoleWaitTime)
        holeObjTypePool.insert(holeObjTypePool.end(), 30, HoleObjType::BadMole);
    if (player1 && player1->Hearts <= 2)
        holeObjTypePool.insert(holeObjTypePool.end(), 20, HoleObjType::Heart);
    return holeObjTypePool[std::size_t(Random::Range(0, int(holeObjTypePool.size())))];
}

void MoleGameManager::AddScore(int score)
{
    if (player1)
        player1->Score += score;
}

void MoleGameManager::HitNormalMole(Hole* hole)
{
    Play(AudioManager::HitMole);
    AddScore(NormalMoleScore);
    emit OnHitMole(hole);
}

// Takes a heart and the penalty, neither below 0. Once the hearts are gone the clock is stopped
// before GameOver is emitted, and OnLostHeart goes out ahead of it, so the last icon is handled
// first.
void MoleGameManager::HitBadMole(Hole* hole)
{
    if (!player1 || !gameStarted)
        return;
    Play(AudioManager::HitBadMole);
    emit OnHitMole(hole);
    player1->Score = std::max(player1->Score + BadMoleScore, 0);
    player1->Hearts = std::max(player1->Hearts - 1, 0);
    emit OnLostHeart();
    if (player1->Hearts <= 0) {
        StopClock();
        Log::Info("游戏结束");
        emit GameOver();
    }
}

void MoleGameManager::GetHeart()
{
    if (!player1)
        return;
    Play(AudioManager::GetHeart);
    // At full hearts the count stays, but the signal is still emitted; the panel then finds no
    // hidden icon and shows nothing new.
    player1->Hearts = std::min(player1->Hearts + 1, StartHearts);
    emit OnGetHeart();
}

QQuickItem* MoleGameManager::GetHandFX()
{
    if (!handFXPool)
        return nullptr;
    QQuickItem* const marker = handFXPool->Get(true);
    if (marker && canvas) {
        // The marker leaves the pool's parent but not its list, so hiding it later is enough to
        // make it free again.
        marker->setParentItem(canvas);
        // Placed at the world origin until it follows its pointer.
        const QPointF origin = canvas->mapFromScene(GameWorld::WorldToScreen(*canvas, {}));
        marker->setPosition(origin - QPointF(marker->width(), marker->height()) / 2);
    }
    return marker;
}

// The game panel.

void GamePanel::OnEnabled()
{
    // Prepares the panel for the countdown: one marker for each pointer there is now, and the
    // hearts hidden until the game starts.
    MoleGameManager* const game = Game();
    if (!game)
        return;
    ReleaseHandFX();
    const std::size_t pointers = InputHelper::GetTouchPositions().size();
    for (std::size_t i = 0; i < pointers; ++i)
        handFX.emplace_back(game->GetHandFX());
    setScoreText("0");
    setTimeText(QString());
    for (QQuickItem* heart : std::as_const(hearts)) {
        if (heart)
            heart->setVisible(false);
    }
    setTimeDownShown(true);
    setTimeDownText("3");
    // Kept so that OnDisable can undo exactly these; a panel enabled again would otherwise answer
    // each signal twice.
    m_gameConnections << connect(game, &MoleGameManager::OnGetHeart, this, &GamePanel::OnGetHeart)
                      << connect(game, &MoleGameManager::OnLostHeart, this, &GamePanel::OnLostHeart)
                      << connect(game, &MoleGameManager::OnHitMole, this, &GamePanel::OnHitMole);
}

void GamePanel::OnDisable()
{
    ReleaseHandFX();
    for (const auto& connection : std::as_const(m_gameConnections))
        disconnect(connection);
    m_gameConnections.clear();
    PointerGamePanel::OnDisable();
}

void GamePanel::ReleaseHandFX()
{
    for (const QPointer<QQuickItem>& marker : handFX) {
        if (marker)
            marker->setVisible(false);
    }
    handFX.clear();
}

void GamePanel::MoveHandFX()
{
    MoleGameManager* const game = Game();
    const auto pointers = InputHelper::GetTouchPositions();
    // New markers are taken only when the pointers outnumber those in hand. If two pointers become
    // one, the second marker is hidden but held, and it serves again when the pointer returns.
    if (game && pointers.size() > handFX.size()) {
        // The markers in hand go back to the pool before the new ones are taken.
        ReleaseHandFX();
        for (std::size_t i = 0; i < pointers.size(); ++i)
            handFX.emplace_back(game->GetHandFX());
    }
    for (std::size_t i = 0; i < handFX.size(); ++i) {
        QQuickItem* const marker = handFX[i];
        if (!marker)
            continue;
        // Only the pointers that are there are shown.
        marker->setVisible(i < pointers.size());
        if (i >= pointers.size() || !marker->parentItem())
            continue;
        // Pointers are in window coordinates, so they are mapped into the marker's parent, then
        // moved by half its size to centre it.
        const QPointF at = marker->parentItem()->mapFromScene(pointers[i].toPointF());
        marker->setPosition(at - QPointF(marker->width(), marker->height()) / 2);
    }
}

void GamePanel::Update()
{
    MoveHandFX();
    if (MoleGameManager* const game = Game()) {
        setTimeText(ClockText(game->CurLastTime()));
        // Read from the manager in each frame, so points added without a signal, such as the heart
        // bonus, appear too.
        setScoreText(QString::number(game->CurrentScore()));
    }
    PointerGamePanel::Update();
}

void GamePanel::OnGameStart()
{
    PointerGamePanel::OnGameStart();
    StartCoroutine(ShowHearts());
}

Routine GamePanel::ShowHearts()
{
    // A copy, because the coroutine pauses between the icons while the member list can change.
    const QList<QQuickItem*> icons = hearts;
    for (QQuickItem* heart : icons) {
        co_await Seconds(HeartShowInterval);
        if (heart)
            heart->setVisible(true);
    }
}

// Fills the first hidden icon from the front, while OnLostHeart empties the last visible one from
// the back, so the row stays without gaps.
void GamePanel::OnGetHeart()
{
    const auto hidden =
        std::ranges::find_if(hearts, [](const QQuickItem* heart) { return heart && !heart->isVisible(); });
    if (hidden != hearts.end())
        (*hidden)->setVisible(true);
}

void GamePanel::OnLostHeart()
{
    for (auto heart = hearts.rbegin(); heart != hearts.rend(); ++heart) {
        if (*heart && (*heart)->isVisible()) {
            (*heart)->setVisible(false);
            return;
        }
    }
}

void GamePanel::OnHitMole(Hole* hole)
{
    MoleGameManager* const game = Game();
    QQuickItem* const panel = selfRectTrans();
    if (!game || !hole || !hole->item() || !panel || !game->scorePromptPool)
        return;
    MoleScorePromptText* const prompt = game->scorePromptPool->Get(true);
    if (!prompt || !prompt->item())
        return;
    // The prompt needs its new parent before Show, which places it from that parent's centre.
    prompt->item()->setParentItem(panel);
    const QPointF screen = GameWorld::WorldToScreen(*hole->item(), hole->HitPointWorld());
    const QPointF local = panel->mapFromScene(screen);
    // In a panel of 1920 by 1080, the local point (1000, 300) becomes (40, 240), with PromptRise
    // added to the second to lift it above the hole.
    const QPointF fromCentre(local.x() - panel->width() / 2, panel->height() / 2 - local.y() + PromptRise);
    // The prompt shows the full penalty even when the score stops at 0.
    const int score =
        hole->CurObjType == HoleObjType::BadMole ? MoleGameManager::BadMoleScore : MoleGameManager::NormalMoleScore;
    prompt->Show(fromCentre, score);
}

// Without hearts only the delay comes before the summary; when the time has run out, the remaining
// hearts are first turned into points.
void GamePanel::OnGameOver()
{
    MoleGameManager* const game = Game();
    if (game && game->Player() && game->Player()->Hearts <= 0)
        StartCoroutine(FollowSummary(SummaryDelay));
    else
        StartCoroutine(HeartsToPoints());
}

Routine GamePanel::HeartsToPoints()
{
    // Collected before the first flight, because a flight hides its icon when it lands.
    QList<QQuickItem*> shown;
    for (QQuickItem* heart : std::as_const(hearts)) {
        if (heart && heart->isVisible())
            shown << heart;
    }
    for (qsizetype i = 0; i < shown.size(); ++i) {
        if (i > 0)
            co_await Seconds(HeartFlyInterval);
        // Started, not awaited, so flights can overlap. Three hearts leave at 0, 1 and 2
        // intervals, and the summary's delay begins at 3.
        StartCoroutine(FlyHeart(shown[i]));
    }
    co_await Seconds(HeartFlyInterval);
    co_await FollowSummary(SummaryDelay);
}

Routine GamePanel::FlyHeart(QQuickItem* heart)
{
    QPointer<QQuickItem> icon = heart;
    QQuickItem* const panel = selfRectTrans();
    if (!icon || !panel)
        co_return;
    // Mapped while the icon still has its old parent; after the change its position would be read
    // in the wrong coordinates.
    const QPointF from = panel->mapFromItem(icon->parentItem(), icon->position());
    icon->setParentItem(panel);
    icon->setPosition(from);
    // Without a score frame the icon stays where it is for the flight's time, and the bonus is
    // still paid.
    QPointF to = from;
    if (scoreFrame) {
        const QPointF centre = panel->mapFromItem(scoreFrame, QPointF(scoreFrame->width(), scoreFrame->height()) / 2);
        to = centre - QPointF(icon->width(), icon->height()) / 2;
    }
    Routine fly = Tween<QPointF>(from, to, HeartFlySeconds, [icon](const QPointF& at) {
        if (icon)
            icon->setPosition(at);
    });
    co_await fly;
    if (icon)
        icon->setVisible(false);
    // The bonus is added on arrival, so the score rises heart by heart.
    if (MoleGameManager* const game = Game())
        game->AddScore(MoleGameManager::HeartBonus);
}

Routine GamePanel::FollowSummary(float delay)
{
    co_await Seconds(delay);
    if (MoleGameManager* const game = Game())
        game->ShowPanel(PointerGameManager::SUMMARY_PANEL);
    // The summary is asked for before this panel goes, and the panel goes even if there is no
    // manager.
    if (QQuickItem* const panel = selfRectTrans())
        panel->setVisible(false);
}

// The start panel, the summary's counters and the heart icons.

void StartPanel::Awake()
{
    for (ProgressButton* button : {player1Btn.data(), player2Btn.data()}) {
        if (!button)
            continue;
        // Both buttons start the same game. The manager is looked up when a button fills, so it
        // need not exist yet here.
        connect(button, &ProgressButton::OnFullOfProgress, this, [] {
            if (MoleGameManager* const game = MoleGameManager::Instance())
                game->StartGame();
        });
    }
}

void MoleSummaryCounters::Awake()
{
    if (!panel)
        return;
    // The counters are read when the summary shows its run, not earlier, since hits still change
    // them during the game.
    connect(panel, &::SummaryPanel::runShown, this, [this] {
        const MoleGameManager* const game = MoleGameManager::Instance();
        if (!game)
            return;
        setHitMoleNumberText(QString::number(game->HitMoleNumber));
        setHitBadMoleNumberText(QString::number(game->HitBadMoleNumber));
        setHitHeartNumberText(QString::number(game->HitHeartNumber));
    });
}

void HeartUI::Awake()
{
    image = item();
    if (FX)
        FX->setVisible(false);
}

void HeartUI::OnEnable()
{
    Restart(FX);
    if (!image)
        return;
    // Made transparent before the tween starts, so the icon does not flash at full opacity when it
    // is shown.
    image->setOpacity(0);
    StartCoroutine(Tween<qreal>(0, 1, FadeSeconds, [image = image](const qreal& alpha) {
        if (image)
            image->setOpacity(alpha);
    }));
}

} // namespace MoleGame
