/*
 * Draws the running game: every frame Update moves the markers to the pointers, has the manager
 * test their fire points against the torches, then shows the clock and score. Lit and missed
 * torches come back as the manager's signals, connected in OnEnabled and dropped in OnDisable,
 * which refresh the level bar and raise pop-ups. Markers and pop-ups come from the manager's
 * pools. When the game ends, the summary replaces the panel after a second.
 */
#include "TorchGamePanel.h"

#include "HandTorch.h"
#include "Torch.h"
#include "TorchManager.h"
#include "games/input/InputHelper.h"
#include "games/kit/AudioManager.h"
#include "games/kit/ScorePromptText.h"
#include "platform/engine/SceneObjects.h"
#include "platform/engine/Screen.h"

#include <QQuickWindow>

namespace TorchGame {

namespace {
TorchManager* Game()
{
    return TorchManager::Instance();
}
} // namespace

void GamePanel::OnEnabled()
{
    ResetHandFXCount(int(InputHelper::GetTouchPositions().size()));
    setTimeText(QString());
    setScoreText(QStringLiteral("0"));
    setLevelText(QStringLiteral("LV1"));
    setLevelSlider(0);
    setTimeDownShown(true);
    setTimeDownText(QString::number(PointerGameManager::TimeDown));
    TorchManager* const game = Game();
    if (!game)
        return;
    // Kept so that OnDisable can drop exactly these; otherwise enabling the panel again would run
    // each handler twice.
    m_gameConnections << connect(game, &TorchManager::UpLevel, this, &GamePanel::OnUpLevel)
                      << connect(game, &TorchManager::DownLevel, this, &GamePanel::OnDownLevel)
                      << connect(game, &TorchManager::FireTorch, this, &GamePanel::OnFireTorch);
}

void GamePanel::OnDisable()
{
    ReleaseHandFX(0);
    for (const auto& connection : std::as_const(m_gameConnections))
        disconnect(connection);
    m_gameConnections.clear();
    PointerGamePanel::OnDisable();
}

// Hides the markers from index `from` on and forgets them; 0 lets all of them go.
void GamePanel::ReleaseHandFX(std::size_t from)
{
    for (std::size_t i = from; i < handFX.size(); ++i) {
        if (handFX[i] && handFX[i]->item())
            handFX[i]->item()->setVisible(false);
    }
    handFX.resize(std::min(from, handFX.size()));
}

// With 2 markers and a count of 3, both are released and 3 fetched. A count of 1 changes nothing
// here; Update trims the surplus with ReleaseHandFX.
void GamePanel::ResetHandFXCount(int count)
{
    if (int(handFX.size()) >= count)
        return;
    // The markers in use are let go rather than left standing where they were.
    ReleaseHandFX(0);
    TorchManager* const game = Game();
    if (!game)
        return;
    for (int i = 0; i < count; ++i)
        handFX.emplace_back(game->GetHandFX());
}

void GamePanel::Update()
{
    if (TorchManager* const game = Game()) {
        const std::vector<QVector3D> pointers = InputHelper::GetTouchPositions();
        ResetHandFXCount(int(pointers.size()));
        // Only the pointers seen now carry a torch and light one: the markers of pointers that went are let go.
        ReleaseHandFX(pointers.size());
        const qreal screenWidth = Screen::Instance().Window().width();
        for (std::size_t i = 0; i < pointers.size() && i < handFX.size(); ++i) {
            HandTorch* const marker = handFX[i];
            if (!marker)
                continue;
            // Moved first, so that the fire point tested is this frame's.
            marker->MoveTo(pointers[i].toPointF(), screenWidth);
            game->CheckFireTorch(marker->FireScreenPoint());
        }
        setTimeText(ClockText(game->CurLastTime()));
        // Read after the checks, so that points won in this frame already show.
        setScoreText(QString::number(game->Score()));
    }
    PointerGamePanel::Update();
}

void GamePanel::RefreshLevel()
{
    TorchManager* const game = Game();
    if (!game)
        return;
    setLevelSlider(game->experience());
    setLevelText(game->level() == TorchManager::MaxLevel ? QStringLiteral("MAX")
                                                         : QStringLiteral("LV") + QString::number(game->level()));
}

QPointF GamePanel::GetAnchoredPos3D(const QQuickItem* transform) const
{
    const QQuickItem* const self = item();
    if (!self || !transform)
        return {};
    // In a 1920 by 1080 panel, a centre at (960, 200) becomes (0, 340).
    const QPointF local = self->mapFromItem(transform, QPointF(transform->width(), transform->height()) / 2);
    return {local.x() - self->width() / 2, self->height() / 2 - local.y()};
}

void GamePanel::ShowPrompt(QPointF at, int points)
{
    TorchManager* const game = Game();
    ScorePromptText* const prompt = game ? game->GetPromptText() : nullptr;
    if (!prompt || !prompt->item() || !item())
        return;
    // The manager hands the pop-up out under its canvas, but `at` counts from this panel's centre,
    // so it moves here.
    SetParent(prompt->item(), item());
    prompt->Show(at + QPointF(0, PromptRise), points);
}

void GamePanel::OnFireTorch(Torch* torch, int points)
{
    RefreshLevel();
    if (torch && torch->PromptPoint)
        ShowPrompt(GetAnchoredPos3D(torch->PromptPoint), points);
    else if (torch)
        ShowPrompt(GetAnchoredPos3D(torch->item()), points);
    // The level is still the one the torch was lit at, since the manager raises it after this
    // signal. The torch that reaches the top level therefore gets its second pop-up from OnUpLevel
    // instead.
    if (Game() && Game()->level() == TorchManager::MaxLevel)
        ShowPrompt(GetAnchoredPos3D(levelSliderItem), points);
}

void GamePanel::OnUpLevel(int bonus)
{
    AudioManager::Singleton().PlaySound(AudioManager::UpLevel, false, false);
    RefreshLevel();
    ShowPrompt(GetAnchoredPos3D(levelSliderItem), bonus);
}

void GamePanel::OnDownLevel()
{
    RefreshLevel();
    setLevelsLost(levelsLost() + 1);
}

void GamePanel::OnGameOver()
{
    StartCoroutine(ShowSummaryLater());
}

Routine GamePanel::ShowSummaryLater()
{
    co_await Seconds(SummaryDelay);
    if (TorchManager* const game = Game())
        game->ShowPanel(PointerGameManager::SUMMARY_PANEL);
    if (item())
        item()->setVisible(false);
}

} // namespace TorchGame
