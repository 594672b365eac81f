#pragma once

#include "games/records/GamePlayers.h"
#include "platform/engine/Behaviour.h"

#include <QPointer>

#include <memory>

class SummaryPanel;

namespace WallComing {
class ScoreManager;
}

namespace WallGame {

/// The wall game's leaderboard: the run's record, made once with the scene, filed with the game's total each time the
/// leaderboard shows, the player's face taken while they calibrate and a screenshot of the first wall judged.
class SummaryPanel : public Behaviour {
    Q_OBJECT
    QML_NAMED_ELEMENT(WallGameSummaryPanel)
    /// The records kit's panel that ranks and shows the run.
    Q_PROPERTY(QObject* panel READ panel WRITE setPanel)
    /// What shows the leaderboard; it stays hidden until a run is to be filed.
    Q_PROPERTY(QQuickItem* view MEMBER view)

public:
    static inline QPointer<SummaryPanel> ins;

    using Behaviour::Behaviour;

    /// Shows the leaderboard in that place of a page, which files the run; or hides it again in the scene.
    void Show(bool shown, QQuickItem* place = nullptr);

    QObject* panel() const;
    void setPanel(QObject* panel);

    QPointer<WallComing::ScoreManager> wallComingScoreManager;
    std::shared_ptr<WallGamePlayer> player;
    QPointer<QQuickItem> view;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    /// The total as it is shown, after the record has taken its whole part.
    QString TakeScore();

    QPointer<::SummaryPanel> m_panel;
    /// Where the view lies in the scene.
    QPointer<QQuickItem> m_home;
    bool m_screenTaken = false;
};

} // namespace WallGame
