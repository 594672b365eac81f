#pragma once

#include "CircleAni.h"
#include "CirclePoint.h"
#include "games/flow/PointerGame.h"
#include "games/kit/InventoryPool.h"
#include "games/kit/ScorePromptText.h"
#include "games/records/GamePlayers.h"

#include <array>
#include <memory>
#include <optional>

namespace ReactionFlow {

/// The reaction-flow game: numbered circles come up at preset places, and the player touches them in ascending order
/// with the body pointers. A cleared round brings one circle more, a wrong touch or a round that runs out one fewer.
///
/// The scene's `presetPointsParent` holds the preset places as its children; circles, rings and score pop-ups are
/// shown on it and on its parent.
class ReactionFlowManager : public PointerGameManager {
    Q_OBJECT
    QML_NAMED_ELEMENT(ReactionFlowManager)
    Q_PROPERTY(QQuickItem* presetPointsParent MEMBER presetPointsParent)

public:
    static constexpr int GameTotalTimeSeconds = 90;
    static constexpr int MinPointsCount = 2;
    static constexpr int MaxPointsCount = 9;
    static constexpr float CirclePointShowTime = 5;
    static constexpr float NextRoundDelay = 1;
    static constexpr int PoolSize = 64;

    using PointerGameManager::PointerGameManager;
    ~ReactionFlowManager() override;

    /// The controller of the reaction-flow scene that is loaded; none otherwise.
    static ReactionFlowManager* Instance() { return s_instance; }

    int GameTotalTime() const override { return GameTotalTimeSeconds; }
    int CurrentScore() const override { return player ? player->Score : 0; }

    /// A new round of curPointNumber circles at distinct places, none under a pointer while a free place is left.
    void BirthPoints();
    /// A shown circle was touched.
    void OnHitPoint(CirclePoint* point);
    /// Whether the first panel named "SummaryPanel" is showing.
    bool IsShowSummaryPanel() const;

    int CurPointNumber() const { return curPointNumber; }
    float CirclePointTimer() const { return circlePointTimer; }
    /// The circles now shown, lowest number first.
    const std::vector<QPointer<CirclePoint>>& ShowingPoints() const { return showingPoints; }
    const std::vector<QPointer<QQuickItem>>& PresetPoints() const { return presetPoints; }
    /// Slot k - 1 counts the right touches of number k.
    const std::array<int, MaxPointsCount>& PointHitNumber() const { return pointHitNumber; }
    const std::shared_ptr<ReactionFlowGamePlayer>& Player() const { return player; }
    bool NextRoundPending() const { return m_nextRound.IsRunning(); }

    /// Where an item's centre lies on another's, as a centre counted from that one's centre with y upward: the
    /// anchored position of the pop-ups and rings.
    static QPointF AnchoredCentre(const QQuickItem& item, const QQuickItem& on);

    QPointer<QQuickItem> presetPointsParent;

signals:
    /// Every touch of a shown circle: whether it was the lowest number, and its number.
    void HitPoint(bool right, int number);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnCountDownEnded() override;
    void OnTimeUp() override;

private:
    /// The next round after a pause; it forgets itself once the round is shown.
    Routine DelayShowNextRound();
    void ScheduleNextRound();
    void HideAllPoints();
    void CountHit(bool right, int number);

    int curPointNumber = MinPointsCount;
    std::vector<QPointer<CirclePoint>> showingPoints;
    std::vector<QPointer<QQuickItem>> presetPoints;
    float circlePointTimer = 0;
    std::array<int, MaxPointsCount> pointHitNumber{};
    std::shared_ptr<ReactionFlowGamePlayer> player;

    std::optional<InventoryPool<CirclePoint>> circlePointPool;
    std::optional<InventoryPool<ScorePromptText>> scorePromptPool;
    std::optional<InventoryPool<CircleAni>> circleAniPool;

    RoutineHandle m_nextRound;
    bool m_reportedTooFewPlaces = false;
    static inline QPointer<ReactionFlowManager> s_instance;
};

} // namespace ReactionFlow
