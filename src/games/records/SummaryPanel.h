#pragma once

#include "GamePlayers.h"
#include "RankPlayerViewUI.h"
#include "SaveHelper.h"

#include <QQmlListProperty>

#include <memory>

/// The end of a game: the run's score, the game's local leaderboard with the run filed in, the screenshot taken
/// during the run, and a count-down. It does its work when it is enabled, once a run.
///
/// A game gives it the run's record with SetRun, at the start of the run; the record may change until the panel
/// shows. A game's own counters are filled when it has shown the run: by a subclass in ShowCounters, or by the game
/// on runShown.
class SummaryPanel : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    UI_FIELD(TextState, scoreText)
    UI_FIELD(TextState, countDownText)
    UI_FIELD(ImageState, ScreenCap)
    Q_PROPERTY(QQmlListProperty<QQuickItem> rankUIs READ rankUIsList)
    /// The step of its first frame: the end of the game for the analytics, and a screen that does not sleep.
    Q_PROPERTY(bool reportsEndGame MEMBER m_reportsEndGame)

public:
    static constexpr float CountDown = 9;

    using Behaviour::Behaviour;

    template <PlayerRecord T>
    void SetRun(std::shared_ptr<T> record)
    {
        m_score = [record] { return record->Score; };
        m_fileRun = [record] {
            QList<T> list = SaveHelper::Load<T>();
            list.append(*record);
            std::ranges::stable_sort(list, std::greater<>(), &GamePlayer::Score);
            SaveHelper::Save(list);
            return std::vector<GamePlayer>(list.begin(), list.end());
        };
    }

    /// For a game whose score shows otherwise than its record's whole number. It is asked when the panel is enabled,
    /// before the run is filed, so it may also bring the record up to date.
    void SetScoreText(std::function<QString()> text) { m_scoreText = std::move(text); }

    const std::vector<RankPlayerViewUI*>& RankPlayerViews() const { return rankPlayerViewUIs; }
    float CountDownRemainderTime() const { return m_remainder; }

signals:
    /// The leaderboard and the screenshot are showing; the game's counters go in now.
    void runShown();

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    /// The game's own counters, after the leaderboard.
    virtual void ShowCounters() {}

private:
    QQmlListProperty<QQuickItem> rankUIsList() { return {this, &rankUIs}; }

    QList<QQuickItem*> rankUIs;
    std::vector<RankPlayerViewUI*> rankPlayerViewUIs;
    std::function<int()> m_score;
    std::function<QString()> m_scoreText;
    std::function<std::vector<GamePlayer>()> m_fileRun;
    float countDownTimer = 0;
    float m_remainder = CountDown;
    bool m_reportsEndGame = true;
};
