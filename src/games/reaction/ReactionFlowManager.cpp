/*
 * Runs the rounds of the numbered circles. BirthPoints places a round, Update offers the touches
 * to the circles and runs the round's clock, and a landed touch comes back through
 * CirclePoint::Hit to OnHitPoint, which scores it. A cleared round, a wrong touch or a full clock
 * each change curPointNumber and schedule the next round. showingPoints is kept in ascending
 * order, so its front is the circle to touch next.
 */
#include "ReactionFlowManager.h"

#include "games/input/InputHelper.h"
#include "games/input/ShowPosePoint.h"
#include "games/kit/AudioManager.h"
#include "games/records/IconManager.h"
#include "games/records/SummaryPanel.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneObjects.h"
#include "shell/GameEntry.h"
#include "shell/forms/UIStack.h"

namespace ReactionFlow {

namespace {

/// The scores, pop-ups and rings of touches float above the circles.
constexpr qreal RingDepth = 2;
// One above the rings, so the score is drawn over the ring of the same touch.
constexpr qreal PromptDepth = 3;

// The item's centre in the pixels of the other item, wherever the two stand in the scene.
QPointF CentreIn(const QQuickItem& item, const QQuickItem& on)
{
    return item.mapToItem(&on, QPointF(item.width(), item.height()) / 2);
}

} // namespace

ReactionFlowManager::~ReactionFlowManager()
{
    // A manager that is no longer the current one must not clear what its successor has set.
    if (s_instance == this) {
        s_instance = nullptr;
        ShowPosePoint::Frozen = {};
    }
}

QPointF ReactionFlowManager::AnchoredCentre(const QQuickItem& item, const QQuickItem& on)
{
    const QPointF centre = CentreIn(item, on);
    // From pixels with y downward to an offset from the middle with y upward, as CircleAni::Show
    // takes it: on a board of 400 by 300, (250, 130) becomes (50, 20).
    return {centre.x() - on.width() / 2, on.height() / 2 - centre.y()};
}

void ReactionFlowManager::Awake()
{
    s_instance = this;
    PointerGameManager::Awake();
    // The pointer markers stand still while the summary shows.
    ShowPosePoint::Frozen = [] { return s_instance && s_instance->IsShowSummaryPanel(); };

    // The pools' objects belong to this scene, which is loaded beside another.
    QQuickItem* const sceneRoot = item();
    circlePointPool.emplace(QStringLiteral("CirclePoint"), PoolSize, sceneRoot);
    scorePromptPool.emplace(QStringLiteral("ScorePromptText"), PoolSize, sceneRoot);
    circleAniPool.emplace(QStringLiteral("CircleAni"), PoolSize, sceneRoot);

    presetPoints.clear();
    if (presetPointsParent) {
        // Each child of the parent marks one place where a circle can appear.
        for (QQuickItem* place : presetPointsParent->childItems())
            presetPoints.emplace_back(place);
    } else {
        Log::Error("ReactionFlowManager has no preset places");
    }
    showingPoints.clear();
}

void ReactionFlowManager::Start()
{
    if (GameEntry::UIStack)
        GameEntry::UIStack->HideLoadingPop();
    curPointNumber = MinPointsCount;
    ResetClock();
    player = std::make_shared<ReactionFlowGamePlayer>(NewPlayer<ReactionFlowGamePlayer>());
    for (QQuickItem* panel : std::as_const(panels)) {
        if (panel && panel->objectName() == SUMMARY_PANEL) {
            // The summary is handed the same shared player whose score the touches change.
            if (auto* summary = GetComponent<::SummaryPanel>(panel))
                summary->SetRun(player);
        }
    }
    StartGame();
    IconManager::SaveIcon(player->Name);
    // Unique, so that a repeated connection would not count each hit twice.
    connect(this, &ReactionFlowManager::HitPoint, this, &ReactionFlowManager::CountHit, Qt::UniqueConnection);
}

void ReactionFlowManager::OnCountDownEnded()
{
    // The first round; later ones come from DelayShowNextRound.
    BirthPoints();
}

void ReactionFlowManager::BirthPoints()
{
    if (!presetPointsParent || !circlePointPool)
        return;
    std::vector<QQuickItem*> candidates;
    for (const QPointer<QQuickItem>& place : presetPoints) {
        if (place)
            candidates.push_back(place);
    }
    const std::vector<QVector3D> pointers = InputHelper::GetTouchPositions();
    // The same test that takes a touch, so a circle is not put where a resting hand would take it
    // at once.
    const auto covered = [&pointers](const QQuickItem* place) {
        return std::ranges::any_of(
            pointers, [place](const QVector3D& pointer) { return CirclePoint::IsHit(*place, pointer.toPointF()); });
    };

    // A round cannot have more circles than there are places.
    const int count = std::min(curPointNumber, int(candidates.size()));
    // The flag is set at the first shortage, so the warning is logged once and not in each round.
    if (count < curPointNumber && !std::exchange(m_reportedTooFewPlaces, true))
        Log::Warning(QString("ReactionFlow: %1 circles wanted, but the scene has only %2 places")
                         .arg(curPointNumber)
                         .arg(candidates.size()));

    for (int number = 1; number <= count; ++number) {
        // A free place at random; when the pointers cover every place left, one of those.
        std::vector<int> free;
        // The list holds indices into candidates: with five places of which 0 and 3 are covered,
        // it is 1, 2 and 4.
        for (int i = 0; i < int(candidates.size()); ++i) {
            if (!covered(candidates[std::size_t(i)]))
                free.push_back(i);
        }
        const int index = free.empty() ? Random::Range(0, int(candidates.size()))
                                       : free[std::size_t(Random::Range(0, int(free.size())))];
        QQuickItem* const place = candidates[std::size_t(index)];
        // A used place leaves the list, so no two circles of a round share one.
        candidates.erase(candidates.begin() + index);

        CirclePoint* const circle = circlePointPool->Get(true);
        // The round goes on with the circles already made.
        if (!circle)
            break;
        circle->Show(number, presetPointsParent, CentreIn(*place, *presetPointsParent));
        showingPoints.emplace_back(circle);
    }
}

void ReactionFlowManager::Update()
{
    PointerGameManager::Update();
    if (!gameStarted || showingPoints.empty())
        return;

    // The lowest number first, so that two circles touched in one frame are taken in their order.
    const std::vector<QVector3D> pointers = InputHelper::GetTouchPositions();
    // Loops over a copy, because a hit can erase from showingPoints or clear it. Circles hidden by
    // an earlier hit are still in the copy but refuse the touch themselves.
    for (const QPointer<CirclePoint>& circle : std::vector(showingPoints)) {
        for (const QVector3D& pointer : pointers) {
            if (circle)
                circle->Hit(pointer.toPointF());
        }
    }

    // The round's clock runs only while circles are shown.
    if (showingPoints.empty())
        return;
    circlePointTimer += Time::Delta();
    for (const QPointer<CirclePoint>& circle : showingPoints) {
        // The last frame can run past the show time, so the share is capped at 1.
        if (circle)
            circle->UpdateTime(std::min(circlePointTimer / CirclePointShowTime, 1.f));
    }
    if (circlePointTimer >= CirclePointShowTime) {
        m_nextRound.Stop();
        HideAllPoints();
        // Running out of time costs one circle in the next round, down to the minimum.
        curPointNumber = std::max(curPointNumber - 1, MinPointsCount);
        ScheduleNextRound();
    }
}

void ReactionFlowManager::OnHitPoint(CirclePoint* point)
{
    // A null point could match a circle that has been destroyed, so the test below checks the
    // point as well.
    const auto shown = std::ranges::find_if(
        showingPoints, [point](const QPointer<CirclePoint>& shownPoint) { return shownPoint == point; });
    if (!point || !point->IsShown() || shown == showingPoints.end() || !presetPointsParent)
        return;
    // Prompt and ring go beside the circles' parent, not into it, where there is an item above it;
    // their position is counted from the same board.
    QQuickItem* const board =
        presetPointsParent->parentItem() ? presetPointsParent->parentItem() : presetPointsParent.data();
    const QPointF at = AnchoredCentre(*point->item(), *board);
    const int number = point->order;
    // With 1, 2 and 3 shown, only 1 is right; once it is taken, 2 is at the front and a touch on 3
    // is wrong.
    const bool right = shown == showingPoints.begin();

    ScorePromptText* const prompt = scorePromptPool->Get(true);
    CircleAni* const ring = circleAniPool->Get(true);
    if (prompt) {
        SetParent(prompt->item(), board);
        prompt->item()->setZ(PromptDepth);
    }
    if (ring) {
        SetParent(ring->item(), board);
        ring->item()->setZ(RingDepth);
    }

    if (right) {
        emit HitPoint(true, number);
        // A circle is worth its number, so a cleared round of four gives 1 + 2 + 3 + 4 = 10.
        player->Score += number;
        if (prompt)
            prompt->Show(at, number);
        if (ring)
            ring->Show(at);
        AudioManager::Singleton().PlaySound(AudioManager::ClearPoint, false, false);
        point->Hide();
        showingPoints.erase(showingPoints.begin());
        // Circles are left, so the round and its clock go on. After the last one the next round
        // gets one more, up to the maximum.
        if (!showingPoints.empty())
            return;
        curPointNumber = std::min(curPointNumber + 1, MaxPointsCount);
    } else {
        emit HitPoint(false, number);
        // The score stops at 0: touching 3 too early with 2 points leaves 0, though the prompt
        // still shows -3.
        player->Score = std::max(player->Score - number, 0);
        if (prompt)
            prompt->Show(at, -number);
        if (ring)
            ring->Show(at, true);
        // One wrong touch ends the whole round, and the next has one circle fewer.
        HideAllPoints();
        AudioManager::Singleton().PlaySound(AudioManager::ClearWrongPoint, false, false);
        curPointNumber = std::max(curPointNumber - 1, MinPointsCount);
    }
    ScheduleNextRound();
}

void ReactionFlowManager::ScheduleNextRound()
{
    // Stops a round still waiting, so that two delays cannot each place a set of circles.
    m_nextRound.Stop();
    m_nextRound = StartCoroutine(DelayShowNextRound());
}

Routine ReactionFlowManager::DelayShowNextRound()
{
    co_await Seconds(NextRoundDelay);
    // The clock still holds the last round's time; without the reset the new circles would start
    // with that time already gone.
    circlePointTimer = 0;
    BirthPoints();
}

void ReactionFlowManager::HideAllPoints()
{
    for (const QPointer<CirclePoint>& circle : showingPoints) {
        if (circle)
            circle->Hide();
    }
    showingPoints.clear();
}

void ReactionFlowManager::OnTimeUp()
{
    // A round still waiting would otherwise bring new circles after the game's time is up.
    m_nextRound.Stop();
    HideAllPoints();
}

void ReactionFlowManager::CountHit(bool right, int number)
{
    // Circle 1 counts at index 0. Wrong touches are not counted, and the range check keeps the
    // index within the largest round.
    if (right && number >= 1 && number <= MaxPointsCount)
        ++pointHitNumber[std::size_t(number - 1)];
}

bool ReactionFlowManager::IsShowSummaryPanel() const
{
    for (const QQuickItem* panel : panels) {
        // The first panel of that name decides; with none, the summary counts as not shown.
        if (panel && panel->objectName() == SUMMARY_PANEL)
            return panel->isVisible();
    }
    return false;
}

} // namespace ReactionFlow
