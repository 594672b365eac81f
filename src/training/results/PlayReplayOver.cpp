/*
 * Fills the overview from the run's figures and the server's ranking, and puts dashes there until
 * they come. The food picture arrives later through a callback, and a run counter shared by Reset
 * and SetData tells whether it still belongs to the run on show.
 */
#include "PlayReplayOver.h"

#include "D06_OpenData.h"
#include "account/tools/Food.h"
#include "platform/engine/Log.h"
#include "shell/GameEntry.h"
#include "ui/text/Format.h"

#include <cmath>

PlayReplayOver::PlayReplayOver(QObject* parent)
    : ReplayView(parent)
{
    Reset();
}

void PlayReplayOver::Reset()
{
    // Makes pictures still on their way for the run before fail the comparison in SetData's
    // callback.
    ++m_run;
    DurationText.setText(NoFigure);
    ScoreText.setText(NoFigure);
    CaloriesText.setText(NoFigure);
    RankText.setText(NoFigure);
    NewRank.setActive(true);
    NewScore.setActive(false);
    CaloriesIcon.setImage({});
    CaloriesHamburgerText.setText({});
}

QString PlayReplayOver::DurationString(float seconds)
{
    return Format::HoursClock(seconds);
}

std::optional<QString> PlayReplayOver::RankString(const QString& rank)
{
    // With no value returned, SetData leaves the rank text alone, so the dashes from Reset stay.
    if (rank.isEmpty())
        return std::nullopt;
    bool number = false;
    // Spaces are cut for the test only; the text goes back as received. "100" is shown as it is,
    // while "101" and "abc" both become the no-ranking text.
    const int place = rank.trimmed().toInt(&number);
    Log::Debug("aaaaaaab" + (number ? QString::number(place) : rank));
    // A rank that is no number is no ranking either.
    if (number && place <= 100)
        return rank;
    Log::Debug("暂未上榜");
    return GameEntry::GetLocalText("No ranking");
}

void PlayReplayOver::SetData(UIViewForm*, const std::any& data)
{
    const auto* over = std::any_cast<PlayReplayOverData>(&data);
    if (!over)
        return;
    DurationText.setText(DurationString(over->Duration));
    ScoreText.setText(QString::number(over->Score, 'f', 0));
    CaloriesText.setText(QString::number(over->Calories, 'f', 0));
    if (const std::optional<QString> rank = RankString(over->SaveLogData.rank))
        RankText.setText(*rank);
    NewRank.setActive(true);
    NewScore.setActive(over->SaveLogData.newScoreRecord == "1");

    // The picture comes later; one of an earlier run is not wanted any more.
    const Brennolt::Tool::Food food =
        Brennolt::Tool::Calories2FoodSprite(int(over->Calories), WhileAlive([this, run = m_run](const QImage& picture) {
                                                // run is the counter's value when the picture was
                                                // asked for; after a Reset the member is higher and
                                                // the picture is dropped.
                                                if (run == m_run)
                                                    CaloriesIcon.setImage(picture);
                                            }));
    CaloriesHamburgerText.setText("X" + QString::number(food.quantity));
}
