#pragma once

#include "games/flow/PointerGame.h"
#include "games/records/SummaryPanel.h"

#include <QPointer>
#include <QStringList>

namespace ReactionFlow {

class ReactionFlowManager;

/// The panel of the running game: the count-down, the score and the time left, which change with the clock's ticks,
/// and the shake and red flash of a wrong touch.
class GamePanel : public PointerGamePanel {
    Q_OBJECT
    QML_NAMED_ELEMENT(ReactionFlowGamePanel)
    /// How far the board is pushed aside, in pixels, while it shakes.
    OBSERVABLE(qreal, shake, setShake, 0)
    /// The red flash of a wrong touch, from 1 down to 0.
    OBSERVABLE(float, flash, setFlash, 0)

public:
    static constexpr float ShakeSeconds = 0.45f;
    static constexpr qreal ShakeReach = 28;
    static constexpr float FlashSeconds = 0.6f;

    using PointerGamePanel::PointerGamePanel;

protected:
    void OnEnabled() override;
    void OnDisable() override;
    void OnGameTimeUpdated(int secondsLeft) override;
    void OnGameOver() override;

private:
    void OnHitPoint(bool right, int number);
    Routine Shake();
    Routine Flash();

    QMetaObject::Connection m_hits;
    RoutineHandle m_shaking;
    RoutineHandle m_flashing;
};

/// The panel before the game. The game starts at once, which hides it, and no flow shows it again.
class StartPanel : public Behaviour {
    Q_OBJECT
    QML_NAMED_ELEMENT(ReactionFlowStartPanel)
    Q_PROPERTY(QObject* backBtn MEMBER backBtn)
    Q_PROPERTY(QObject* playBtn MEMBER playBtn)

public:
    static inline const QString MenuScene = QStringLiteral("Menu");

    using Behaviour::Behaviour;

    Q_INVOKABLE void Back();
    Q_INVOKABLE void Play();

    QPointer<QObject> backBtn;
    QPointer<QObject> playBtn;

protected:
    void Start() override;
};

/// The reaction-flow game's part of the summary: how often each number was touched in its turn. Text i is of
/// number i + 1.
class SummaryPanel : public Behaviour {
    Q_OBJECT
    QML_NAMED_ELEMENT(ReactionFlowSummaryPanel)
    /// The shared summary, whose showing of the run fills the texts.
    Q_PROPERTY(QObject* panel READ panelObject WRITE setPanel)
    OBSERVABLE(QStringList, pointHitNumberTexts, setPointHitNumberTexts)

public:
    using Behaviour::Behaviour;

    QObject* panelObject() const { return panel; }
    void setPanel(QObject* summary) { panel = qobject_cast<::SummaryPanel*>(summary); }

    QPointer<::SummaryPanel> panel;

protected:
    void Awake() override;

private:
    void ShowHits();
};

} // namespace ReactionFlow
