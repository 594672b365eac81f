#pragma once

#include "IReplayView.h"
#include "platform/framework/forms/PageState.h"

struct D06_HeartData;

/// The heart-rate page: minutes in each zone, the curve of the run, and the highest and average rate as shares of the
/// user's maximum. The charts are those of the chart kit; this class only gives them their values.
class PlayReplayHeart : public ReplayView {
    Q_OBJECT
    QML_ELEMENT
    /// Minutes in zones 1 to 5, each at least a little, so that every bar shows.
    OBSERVABLE(QList<qreal>, lianchart1, setLianchart1)
    /// One rate every 10 s.
    OBSERVABLE(QList<qreal>, lianchart2, setLianchart2)
    /// The highest rate and the average rate as shares of the maximum, 0 to 1.
    OBSERVABLE(qreal, lianchart3, setLianchart3)
    OBSERVABLE(qreal, lianchart4, setLianchart4)
    UI_FIELD(TextState, HeartText1)
    UI_FIELD(TextState, HeartText2)
    UI_FIELD(TextState, HeartText3)
    UI_FIELD(TextState, HeartText4)
    UI_FIELD(TextState, HeartText5)
    UI_FIELD(TextState, maxHeartText)
    UI_FIELD(TextState, avgHeartText)
    UI_FIELD(TextState, maxHeartPText)
    UI_FIELD(TextState, avgHeartPText)
    /// Empty when no belt measured the run, so that the page says so instead of charting zeros.
    UI_FIELD(LoadState, HeartState)

public:
    /// The smallest bar, in minutes.
    static constexpr float LeastMinutes = 0.001f;

    explicit PlayReplayHeart(QObject* parent = nullptr);

    /// The data is a D06_HeartData.
    void SetData(UIViewForm* owner, const std::any& data) override;
    void ShowHeartData(const D06_HeartData& heart);
    void Reset() override;

signals:
    /// The charts have new values and fade in.
    void fadeIn();
};
