/*
 * Turns one run's heart data into chart values and texts. SetData and Reset both end in
 * ShowHeartData, so a page without data goes through the same steps as a measured one, with zeros.
 */
#include "PlayReplayHeart.h"

#include "training/heart/D06_HeartData.h"

#include <algorithm>

PlayReplayHeart::PlayReplayHeart(QObject* parent)
    : ReplayView(parent)
{
    Reset();
}

void PlayReplayHeart::Reset()
{
    // Default data has no rate above zero, so the page lands in its no-data state.
    ShowHeartData({});
}

void PlayReplayHeart::SetData(UIViewForm*, const std::any& data)
{
    if (const auto* heart = std::any_cast<D06_HeartData>(&data))
        ShowHeartData(*heart);
}

void PlayReplayHeart::ShowHeartData(const D06_HeartData& heart)
{
    const float zones[] = {heart.ExerciseIntensityInterval1, heart.ExerciseIntensityInterval2,
                           heart.ExerciseIntensityInterval3, heart.ExerciseIntensityInterval4,
                           heart.ExerciseIntensityInterval5};
    TextState* const texts[] = {&HeartText1, &HeartText2, &HeartText3, &HeartText4, &HeartText5};
    QList<qreal> minutes;
    for (std::size_t zone = 0; zone < std::size(zones); ++zone) {
        // Only the bar is raised to the minimum: zero minutes chart as 0.001 while the text still
        // reads "0.0".
        minutes.append(std::max(zones[zone], LeastMinutes));
        texts[zone]->setText(QString::number(zones[zone], 'f', 1));
    }
    setLianchart1(minutes);
    setLianchart2({heart.ExerciseHeartRateCurve.begin(), heart.ExerciseHeartRateCurve.end()});
    setLianchart3(heart.MaxHeartRatePercentage);
    setLianchart4(heart.AvgHeartRatePercentage);
    maxHeartText.setText(QString::number(heart.MaxHeartRate, 'f', 0));
    avgHeartText.setText(QString::number(heart.AvgHeartRate, 'f', 0));
    // The charts take the share itself and the texts a percentage: 0.85 reads "85%".
    maxHeartPText.setText(QString::number(heart.MaxHeartRatePercentage * 100, 'f', 0) + "%");
    avgHeartPText.setText(QString::number(heart.AvgHeartRatePercentage * 100, 'f', 0) + "%");
    // Either source is enough: a highest rate, or a single curve point above zero.
    const bool measured = heart.MaxHeartRate > 0
                       || std::ranges::any_of(heart.ExerciseHeartRateCurve, [](float rate) { return rate > 0; });
    HeartState.setStatus(measured ? LoadState::Success : LoadState::SuccessNotData);
    // Sent last, so that the charts fade in with the new values already set.
    emit fadeIn();
}
