/*
 * Feeds the reaction-flow panels from the game's manager and sends their button presses on. The
 * score text follows the clock's ticks, while a wrong touch restarts the shake and flash straight
 * away. At the end of the game the summary panel is called up, and the hit counts are read once
 * the shared summary signals runShown.
 */
#include "ReactionFlowPanels.h"

#include "ReactionFlowManager.h"
#include "games/records/SummaryPanel.h"
#include "platform/engine/Log.h"
#include "platform/engine/Tween.h"
#include "shell/GameEntry.h"

#include <numbers>

namespace ReactionFlow {

// The connection is kept in m_hits so that OnDisable can undo it; enabling the panel again would
// otherwise deliver each touch twice.
void GamePanel::OnEnabled()
{
    auto* const manager = qobject_cast<ReactionFlowManager*>(Manager());
    setTimeText(ClockText(manager ? manager->GameTotalTime() : ReactionFlowManager::GameTotalTimeSeconds));
    setScoreText(QStringLiteral("0"));
    if (manager)
        m_hits = connect(manager, &ReactionFlowManager::HitPoint, this, &GamePanel::OnHitPoint);
}

void GamePanel::OnDisable()
{
    disconnect(m_hits);
    PointerGamePanel::OnDisable();
}

void GamePanel::OnGameTimeUpdated(int secondsLeft)
{
    PointerGamePanel::OnGameTimeUpdated(secondsLeft);
    if (Manager())
        setScoreText(QString::number(Manager()->CurrentScore()));
}

void GamePanel::OnGameOver()
{
    if (Manager())
        Manager()->ShowPanel(PointerGameManager::SUMMARY_PANEL);
}

void GamePanel::OnHitPoint(bool right, int /*number*/)
{
    if (right)
        return;
    // A second wrong touch may come before the 0.6-second flash is over; stopping the old routines
    // first keeps two of them from writing the same property.
    m_shaking.Stop();
    m_flashing.Stop();
    m_shaking = StartCoroutine(Shake());
    m_flashing = StartCoroutine(Flash());
}

// The sine passes three full periods while its reach shrinks to 0: at a share of 1/12 the board is
// 28 * 11/12, about 25.7 pixels, aside.
Routine GamePanel::Shake()
{
    // Three swings that die away.
    Routine shaking =
        TweenShare(ShakeSeconds,
                   [this](float share) { setShake(ShakeReach * std::sin(share * 6 * std::numbers::pi) * (1 - share)); },
                   {QEasingCurve::Linear});
    co_await shaking;
    setShake(0);
}

Routine GamePanel::Flash()
{
    Routine fading = Tween<float>(1, 0, FlashSeconds, [this](float alpha) { setFlash(alpha); }, {QEasingCurve::InQuad});
    co_await fading;
}

void StartPanel::Start()
{
    if (backBtn)
        connect(backBtn, SIGNAL(clicked()), this, SLOT(Back()));
    if (playBtn)
        connect(playBtn, SIGNAL(clicked()), this, SLOT(Play()));
}

void StartPanel::Back()
{
    GameEntry::ChangeScene(MenuScene);
}

void StartPanel::Play()
{
    if (PointerGameManager* const manager = PointerGameManager::Current())
        manager->StartGame();
}

void SummaryPanel::Awake()
{
    // One "0" per possible number, so the list has its full length before a run is shown.
    setPointHitNumberTexts(QStringList(ReactionFlowManager::MaxPointsCount, QStringLiteral("0")));
    if (panel)
        connect(panel, &::SummaryPanel::runShown, this, &SummaryPanel::ShowHits);
    else
        Log::Error("The reaction-flow summary has no summary panel");
}

void SummaryPanel::ShowHits()
{
    const ReactionFlowManager* const manager = ReactionFlowManager::Instance();
    if (!manager)
        return;
    QStringList texts;
    for (const int hits : manager->PointHitNumber())
        texts << QString::number(hits);
    setPointHitNumberTexts(texts);
}

} // namespace ReactionFlow
