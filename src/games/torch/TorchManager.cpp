/*
 * Keeps the rules and the score of a run. Start creates the record and shares it with the summary,
 * and the end of the count-down shows the first torch. From then on the torches drive the game:
 * each reports OnFireTorch or OnMissTorch, then OnHideTorch, which shows the next one. Experience
 * and historyScores grow together over a streak and are cleared together by a rise in level or a
 * miss.
 */
#include "TorchManager.h"

#include "HandTorch.h"
#include "Torch.h"
#include "games/kit/ScorePromptText.h"
#include "games/records/IconManager.h"
#include "games/records/SummaryPanel.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObjects.h"
#include "platform/engine/Screen.h"
#include "shell/GameEntry.h"
#include "shell/forms/UIStack.h"

#include <cmath>
#include <numeric>

namespace TorchGame {

TorchManager::~TorchManager() = default;

TorchManager* TorchManager::Instance()
{
    return qobject_cast<TorchManager*>(PointerGameManager::Current());
}

int TorchManager::TorchPoints(float remainderTime)
{
    // 9 points over 4 seconds make 2.25 a second: with 2 seconds left a torch pays 1 + 4 = 5, with
    // all 4 left 1 + 9 = 10.
    constexpr float PointsPerSecond = float(MaxTourScore - MinTourScore) / TourShowTime;
    // rint rounds a half to the even neighbour: 4.5 becomes 4.
    return MinTourScore + int(std::rint(PointsPerSecond * remainderTime));
}

QQuickItem* TorchManager::SceneRoot() const
{
    // Climbs to the ancestor directly under the stage, or to the topmost one if the stage is not
    // above.
    QQuickItem* root = item();
    const QQuickItem* const stage = Screen::Instance().Stage();
    while (root && root->parentItem() && root->parentItem() != stage)
        root = root->parentItem();
    return root;
}

void TorchManager::Awake()
{
    PointerGameManager::Awake();
    QQuickItem* const root = SceneRoot();
    handFXPool.emplace(HandTorch::TemplateName, PoolSize, root);
    scorePromptPool.emplace(QStringLiteral("ScorePromptText"), PoolSize, root);
    FrameLoop::Instance().SetTargetFrameRate(TargetFrameRate);
}

void TorchManager::Start()
{
    if (GameEntry::UIStack)
        GameEntry::UIStack->HideLoadingPop();
    connect(this, &TorchManager::FireTorch, this, &TorchManager::CountFire);
    ResetClock();
    // Shared, not copied: the summary reads the score when it is enabled, after the run has
    // changed it.
    player = std::make_shared<TorchGamePlayer>(NewPlayer<TorchGamePlayer>());
    if (m_summary)
        m_summary->SetRun(player);
    else
        Log::Warning("The torch game has no summary to file its run");
    StartGame();
    IconManager::SaveIcon(player->Name);
}

void TorchManager::OnCountDownEnded()
{
    torchIndex = 0;
    if (torches.isEmpty() || !torches.first()) {
        Log::Error("The torch game has no torches");
        return;
    }
    torches.first()->Show();
}

void TorchManager::CheckFireTorch(QPointF screenPoint)
{
    for (Torch* torch : std::as_const(torches)) {
        if (torch)
            torch->CheckFire(screenPoint);
    }
}

void TorchManager::OnFireTorch(Torch* torch, float remainderTime)
{
    const int points = TorchPoints(remainderTime);
    // At the top level the points go in here and again below, and experience stays at 0, so no
    // further rise follows.
    if (level() == MaxLevel) {
        player->Score += points;
    } else {
        setExperience(experience() + ExperienceStep);
        historyScores.append(points);
    }
    player->Score += points;
    // Sent before the level rises, so that CountFire books the torch under the level it was lit
    // at.
    emit FireTorch(torch, points);
    // Four steps of 0.25 add up to exactly 1 in a float. Torches worth 10, 8, 9 and 7 then pay a
    // bonus of 34 on top of their own 34.
    if (experience() >= 1) {
        setLevel(level() + 1);
        setExperience(0);
        const int bonus = std::accumulate(historyScores.cbegin(), historyScores.cend(), 0);
        emit UpLevel(bonus);
        player->Score += bonus;
        historyScores.clear();
    }
}

void TorchManager::CountFire()
{
    switch (level()) {
    case 1: ++Leve1ScoreNumber; break;
    case 2: ++Leve2ScoreNumber; break;
    case 3: ++Leve3ScoreNumber; break;
    default: ++Leve4ScoreNumber; break;
    }
}

int TorchManager::LevelScoreNumber(int atLevel) const
{
    switch (atLevel) {
    case 1: return Leve1ScoreNumber;
    case 2: return Leve2ScoreNumber;
    case 3: return Leve3ScoreNumber;
    case 4: return Leve4ScoreNumber;
    default: return 0;
    }
}

void TorchManager::OnMissTorch(Torch* torch)
{
    // Set before the count, so that whatever reacts to `misses` finds the new place.
    if (torch && torch->item() && canvas)
        setMissPoint(canvas->mapFromItem(torch->item(), QPointF(torch->item()->width(), torch->item()->height()) / 2));
    setMisses(misses() + 1);
    if (level() > 1)
        setLevel(level() - 1);
    historyScores.clear();
    setExperience(0);
    emit DownLevel();
}

void TorchManager::OnHideTorch()
{
    if (torches.isEmpty())
        return;
    // After the last torch the order starts over: with 5 torches, index 4 is followed by 0.
    torchIndex = (torchIndex + 1) % int(torches.size());
    if (Torch* next = torches[torchIndex])
        next->Show();
}

HandTorch* TorchManager::GetHandFX()
{
    HandTorch* const marker = handFXPool ? handFXPool->Get(true) : nullptr;
    if (!marker || !marker->item())
        return marker;
    QQuickItem* const object = marker->item();
    if (canvas)
        SetParent(object, canvas);
    object->setScale(1);
    object->setPosition(-QPointF(object->width(), object->height()) / 2);
    return marker;
}

ScorePromptText* TorchManager::GetPromptText()
{
    ScorePromptText* const prompt = scorePromptPool ? scorePromptPool->Get(true) : nullptr;
    if (prompt && prompt->item()) {
        if (canvas)
            SetParent(prompt->item(), canvas);
        prompt->item()->setScale(1);
    }
    return prompt;
}

} // namespace TorchGame
