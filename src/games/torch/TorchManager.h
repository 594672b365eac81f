#pragma once

#include "Torch.h"
#include "games/flow/PointerGame.h"
#include "games/kit/InventoryPool.h"
#include "games/records/GamePlayers.h"
#include "games/records/SummaryPanel.h"

#include <QPointer>
#include <QQmlListProperty>

#include <memory>
#include <optional>

class ScorePromptText;

namespace TorchGame {

class HandTorch;

/// The torch game: one torch out at a time, in the order of `torches`, each for four seconds. Lighting it early pays
/// more; four lit in a row raise the level and pay their points again; at the top level every torch pays double; a
/// torch that goes out unlit costs a level.
class TorchManager : public PointerGameManager {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<TorchGame::Torch> torches READ torchList)
    /// The summary that files the run.
    Q_PROPERTY(SummaryPanel* summary MEMBER m_summary)
    OBSERVABLE(int, level, setLevel, 1)
    OBSERVABLE(float, experience, setExperience, 0)
    /// Where the last torch went out unlit, in the canvas, and how many did: the layout puffs smoke there.
    OBSERVABLE(QPointF, missPoint, setMissPoint)
    OBSERVABLE(int, misses, setMisses, 0)

public:
    static constexpr int GameTotalTimeSeconds = 60;
    static constexpr float TourShowTime = 4;
    static constexpr int MaxTourScore = 10;
    static constexpr int MinTourScore = 1;
    static constexpr int MaxLevel = 4;
    static constexpr float ExperienceStep = 0.25f;
    static constexpr int PoolSize = 64;
    static constexpr int TargetFrameRate = 60;

    using PointerGameManager::PointerGameManager;
    ~TorchManager() override;

    /// The torch game's controller while its scene is loaded.
    static TorchManager* Instance();

    /// The points of a torch lit with that many seconds left: from 1 just before it goes out to 10 at once.
    static int TorchPoints(float remainderTime);

    int GameTotalTime() const override { return GameTotalTimeSeconds; }
    int CurrentScore() const override { return player ? player->Score : 0; }

    void CheckFireTorch(QPointF screenPoint);
    void OnFireTorch(Torch* torch, float remainderTime);
    void OnMissTorch(Torch* torch);
    void OnHideTorch();

    /// A hand marker, under the canvas at its origin.
    HandTorch* GetHandFX();
    /// A score pop-up, under the canvas.
    ScorePromptText* GetPromptText();

    int Score() const { return CurrentScore(); }
    int Level() const { return level(); }
    float Experience() const { return experience(); }
    std::shared_ptr<TorchGamePlayer> Player() const { return player; }
    const QList<Torch*>& Torches() const { return torches; }
    int TorchIndex() const { return torchIndex; }
    const QList<int>& HistoryScores() const { return historyScores; }
    /// Torches lit at levels 1 to 4.
    int LevelScoreNumber(int atLevel) const;

    int Leve1ScoreNumber = 0;
    int Leve2ScoreNumber = 0;
    int Leve3ScoreNumber = 0;
    int Leve4ScoreNumber = 0;

signals:
    /// The level rose; the bonus is paid.
    void UpLevel(int bonus);
    void DownLevel();
    void FireTorch(TorchGame::Torch* torch, int points);

protected:
    void Awake() override;
    void Start() override;
    void OnCountDownEnded() override;

private:
    QQmlListProperty<Torch> torchList() { return {this, &torches}; }
    void CountFire();
    QQuickItem* SceneRoot() const;

    QList<Torch*> torches;
    QPointer<SummaryPanel> m_summary;
    QList<int> historyScores;
    int torchIndex = 0;
    std::shared_ptr<TorchGamePlayer> player;
    std::optional<InventoryPool<HandTorch>> handFXPool;
    std::optional<InventoryPool<ScorePromptText>> scorePromptPool;
};

} // namespace TorchGame
