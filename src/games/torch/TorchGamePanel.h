#pragma once

#include "games/flow/PointerGame.h"

#include <QPointer>

#include <vector>

class ScorePromptText;

namespace TorchGame {

class HandTorch;
class Torch;

/// The torch game's panel: a burning torch in each hand, the score, the time left, and the level bar with its text.
/// Score pop-ups rise at the torch that was lit and, for a level's bonus or a torch at the top level, at the bar.
class GamePanel : public PointerGamePanel {
    Q_OBJECT
    QML_NAMED_ELEMENT(TorchGamePanel)
    /// The bar whose place the pop-ups of the level rise from.
    Q_PROPERTY(QQuickItem* levelSliderItem MEMBER levelSliderItem)
    /// How far the level is to the next one, from 0 to 1.
    OBSERVABLE(float, levelSlider, setLevelSlider, 0)
    OBSERVABLE(QString, levelText, setLevelText, "LV1")
    /// Counts the levels lost, so that the layout can shake the bar each time.
    OBSERVABLE(int, levelsLost, setLevelsLost, 0)

public:
    static constexpr qreal PromptRise = 100;
    static constexpr float SummaryDelay = 1;

    using PointerGamePanel::PointerGamePanel;

    /// Makes `count` new markers when there are fewer; markers it lets go are deactivated, free in their pool again.
    void ResetHandFXCount(int count);
    void RefreshLevel();
    /// The item's centre in this panel, from the panel's centre with y upward, as the pop-ups are placed.
    QPointF GetAnchoredPos3D(const QQuickItem* transform) const;

    const std::vector<QPointer<HandTorch>>& HandFX() const { return handFX; }

protected:
    void OnEnabled() override;
    void OnDisable() override;
    void Update() override;
    void OnGameOver() override;

private:
    void OnUpLevel(int bonus);
    void OnFireTorch(Torch* torch, int points);
    void OnDownLevel();
    void ShowPrompt(QPointF at, int points);
    void ReleaseHandFX(std::size_t from);
    Routine ShowSummaryLater();

    QPointer<QQuickItem> levelSliderItem;
    std::vector<QPointer<HandTorch>> handFX;
    QList<QMetaObject::Connection> m_gameConnections;
};

} // namespace TorchGame
