#pragma once

#include "backend/records/StatisticsRecords.h"
#include "shell/forms/UIViewForm.h"
#include "ui/charts/GaugeState.h"

struct SelectExerciseIntensityData;
struct selectHistoricalDataData;

/// The values of a chart's curve, in the order the reply gives them, with their names.
struct CurvePoints {
    QList<qreal> values;
    QStringList names;
};

/// A curve as a reply sends it, a JSON object of texts; a text that is not an object is an empty curve, and a value
/// that is not a number counts as 0.
CurvePoints ReadCurve(const QString& json);

/// How long one past run spent in each of the five heart-rate zones, its heart-rate curve, and its highest and average
/// rate as shares of the user's age-based maximum.
class F02_4_2_ExerciseIntensityAnalysis : public UIViewForm {
    Q_OBJECT
    QML_ELEMENT
    /// The five zones' amounts, each at least 0.01, so that every zone keeps a slice.
    Q_PROPERTY(QList<qreal> heartZone READ heartZone NOTIFY chartsChanged)
    /// The zones' slices as shares of the ring.
    Q_PROPERTY(QList<qreal> heartZoneShares READ heartZoneShares NOTIFY chartsChanged)
    Q_PROPERTY(QList<qreal> heartLine READ heartLine NOTIFY chartsChanged)
    Q_PROPERTY(QList<QString> heartLineNames READ heartLineNames NOTIFY chartsChanged)
    UI_FIELD(GaugeState, heartPercentageMax)
    UI_FIELD(GaugeState, heartPercentageAvg)
    UI_FIELD(TextState, maxHeart)
    UI_FIELD(TextState, avgHeart)
    UI_FIELD(TextState, maxHeartPercentage)
    UI_FIELD(TextState, avgHeartPercentage)
    /// What shows when the run has no heart data.
    UI_FIELD(ObjectState, notHeartData)
    UI_FIELD(LoadState, IntensityState)
    UI_FIELD(ButtonState, RetryIntensity)

public:
    /// The highest heart rate for an age; the layer of the training pages installs it.
    static inline std::function<float(float age)> MaxHeartRate;

    /// A zone's amount as its slice: 0, or anything below 0.01, becomes 0.01.
    static qreal ZoneSlice(const QString& amount);
    void Fill(const SelectExerciseIntensityData& data);

    QList<qreal> heartZone() const { return m_zones; }
    QList<qreal> heartZoneShares() const;
    QList<qreal> heartLine() const { return m_curve.values; }
    QList<QString> heartLineNames() const { return m_curve.names; }

    LogListItem logListItem;

signals:
    void chartsChanged();

protected:
    void OnInit(const OpenRequest& request) override;
    void OnOpen(const OpenRequest& request) override;

private:
    void Request();
    void Clear();

    QList<qreal> m_zones;
    CurvePoints m_curve;
};

/// One smart-mode run against the user's earlier run of the same video and the video's best: the score of each
/// section, the accuracy curves, the calories and the heart-rate curves.
class F02_4_3_HistoricalDataAnalysis : public UIViewForm {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<qreal> scoreComparison READ scoreComparison NOTIFY chartsChanged)
    Q_PROPERTY(QList<QString> scoreTexts READ scoreTexts NOTIFY chartsChanged)
    /// Series 0 is this run, 1 the video's best, 2 the user's run before.
    Q_PROPERTY(QList<qreal> accuracy0 READ accuracy0 NOTIFY chartsChanged)
    Q_PROPERTY(QList<qreal> accuracy1 READ accuracy1 NOTIFY chartsChanged)
    Q_PROPERTY(QList<qreal> accuracy2 READ accuracy2 NOTIFY chartsChanged)
    /// This run, the video's best and the run before.
    Q_PROPERTY(QList<qreal> consumptionComparison READ consumptionComparison NOTIFY chartsChanged)
    Q_PROPERTY(QList<QString> consumptionTexts READ consumptionTexts NOTIFY chartsChanged)
    /// The labels of the calorie bars that show.
    Q_PROPERTY(QList<QString> consumptionLabels READ consumptionLabels NOTIFY chartsChanged)
    Q_PROPERTY(QList<qreal> heart0 READ heart0 NOTIFY chartsChanged)
    Q_PROPERTY(QList<qreal> heart1 READ heart1 NOTIFY chartsChanged)
    Q_PROPERTY(QList<qreal> heart2 READ heart2 NOTIFY chartsChanged)
    /// The legends of the accuracy curves, hidden while their curve is empty.
    UI_FIELD(ObjectState, t0)
    UI_FIELD(ObjectState, t1)
    UI_FIELD(ObjectState, t2)
    /// The labels of the calorie bars, hidden while their bar has no calories.
    UI_FIELD(TextState, text0)
    UI_FIELD(TextState, text1)
    UI_FIELD(TextState, text2)
    UI_FIELD(LoadState, ComparisonState)
    UI_FIELD(ButtonState, RetryComparison)

public:
    void Fill(const selectHistoricalDataData& data);

    QList<qreal> scoreComparison() const { return m_scores; }
    QList<QString> scoreTexts() const;
    QList<QString> consumptionTexts() const;
    QList<QString> consumptionLabels() const;
    QList<qreal> accuracy0() const { return m_accuracy[0]; }
    QList<qreal> accuracy1() const { return m_accuracy[1]; }
    QList<qreal> accuracy2() const { return m_accuracy[2]; }
    QList<qreal> consumptionComparison() const { return m_calories; }
    QList<qreal> heart0() const { return m_heart[0]; }
    QList<qreal> heart1() const { return m_heart[1]; }
    QList<qreal> heart2() const { return m_heart[2]; }

    LogListItem logListItem;

signals:
    void chartsChanged();

protected:
    void OnInit(const OpenRequest& request) override;
    void OnOpen(const OpenRequest& request) override;

private:
    void Request();
    void Clear();

    QList<qreal> m_scores;
    std::array<QList<qreal>, 3> m_accuracy;
    QList<qreal> m_calories;
    std::array<QList<qreal>, 3> m_heart;
};
