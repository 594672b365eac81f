#pragma once

#include "IReplayView.h"
#include "platform/framework/forms/PageState.h"

/// The overview page: time, score, calories as food, and where the run ranks.
class PlayReplayOver : public ReplayView {
    Q_OBJECT
    QML_ELEMENT
    UI_FIELD(TextState, DurationText)
    UI_FIELD(TextState, ScoreText)
    UI_FIELD(TextState, CaloriesText)
    UI_FIELD(TextState, RankText)
    UI_FIELD(ObjectState, NewRank)
    UI_FIELD(ObjectState, NewScore)
    UI_FIELD(ImageState, CaloriesIcon)
    UI_FIELD(TextState, CaloriesHamburgerText)

public:
    /// What the page shows before the upload has answered, or when it failed.
    static inline const QString NoFigure = "--";

    explicit PlayReplayOver(QObject* parent = nullptr);

    /// The data is a PlayReplayOverData.
    void SetData(UIViewForm* owner, const std::any& data) override;
    void Reset() override;

    /// "hh:mm:ss".
    static QString DurationString(float seconds);
    /// The rank as received when it is a whole number of at most 100, else "No ranking"; none when there is no rank.
    static std::optional<QString> RankString(const QString& rank);

private:
    int m_run = 0;
};
