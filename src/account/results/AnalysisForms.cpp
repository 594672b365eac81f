/*
 * Feeds the charts of two pages about one past run: its heart-rate zones, and its comparison with
 * earlier results. Opening either page with a play-log record stores the record, empties the
 * charts and sends a request for the record's uuid. The reply goes through Fill, which turns texts
 * into lists of numbers and then emits chartsChanged, on which the bound QML properties are read
 * again. The retry button repeats just the request, for the record already stored. Fill writes
 * into lists and labels that Clear has prepared, so Clear has to come first.
 */
#include "AnalysisForms.h"

#include "account/tools/ReadNumber.h"
#include "backend/KorvatoWebAPI.h"
#include "backend/records/ResultRecords.h"
#include "backend/userdata/UserDataConfigComponent.h"
#include "platform/engine/Json.h"
#include "shell/GameEntry.h"
#include "ui/text/Format.h"

#include <cmath>
#include <numeric>

namespace {

// Takes a JSON number as it is and hands a JSON text to the number parser. For null, a boolean, an
// array or an object, toString() gives an empty text, which takes the same way.
qreal ReadValue(const QJsonValue& value)
{
    if (value.isDouble())
        return std::isfinite(value.toDouble()) ? value.toDouble() : 0;
    return ReadNumber::Decimal(value.toString());
}

QString Percentage(qreal rate, qreal maximum)
{
    // 150 of 190 gives 78.9 and reads "79%". With a maximum of 0 the division gives NaN or
    // infinity, which reads "0%".
    const qreal share = rate / maximum * 100;
    return QString::number(std::isfinite(share) ? std::round(share) : 0, 'f', 0) + "%";
}

// The braces fix the order, section one to five, which the charts rely on by index. Both replies
// pass through here, each with its own way of reading a section's text.
QList<qreal> Stages(const ScorePiecewiseMap& stages, auto&& read)
{
    return {read(stages.exerciseStage1), read(stages.exerciseStage2), read(stages.exerciseStage3),
            read(stages.exerciseStage4), read(stages.exerciseStage5)};
}

} // namespace

CurvePoints ReadCurve(const QString& json)
{
    CurvePoints curve;
    // Each entry adds one value and one name, so the two lists have the same length and an index
    // means the same point in both.
    for (const auto& [name, value] : Json::ObjectEntries(json.toUtf8())) {
        curve.values << ReadValue(value);
        curve.names << name;
    }
    return curve;
}

qreal F02_4_2_ExerciseIntensityAnalysis::ZoneSlice(const QString& amount)
{
    const qreal value = ReadNumber::Decimal(amount.isEmpty() ? "0" : amount);
    // "12.5" stays 12.5, while "0", an empty text and a negative amount become 0.01.
    return value < 0.01 ? 0.01 : value;
}

QList<qreal> F02_4_2_ExerciseIntensityAnalysis::heartZoneShares() const
{
    // The sum is taken over the raised amounts, so the shares still add up to 1: 30, 10 and three
    // times 0.01 make 40.03, and the first zone gets about 0.749. After Clear there are no zones
    // and the result is an empty list, not five zeros.
    const qreal total = std::accumulate(m_zones.begin(), m_zones.end(), qreal(0));
    QList<qreal> shares;
    for (const qreal zone : m_zones)
        shares << (total > 0 ? zone / total : 0);
    return shares;
}

void F02_4_2_ExerciseIntensityAnalysis::OnInit(const OpenRequest& request)
{
    UIViewForm::OnInit(request);
    RetryIntensity.OnClick(this, [this] { Request(); });
}

void F02_4_2_ExerciseIntensityAnalysis::OnOpen(const OpenRequest& request)
{
    UIViewForm::OnOpen(request);
    // The pointer form of any_cast gives null instead of throwing when the request holds something
    // else; the page then stays with the record it had.
    if (const auto* item = std::any_cast<LogListItem>(&request))
        logListItem = *item;
    // Clearing before asking keeps the previous run's curves from standing under the new request,
    // or after it fails.
    Clear();
    Request();
}

void F02_4_2_ExerciseIntensityAnalysis::Clear()
{
    notHeartData.setActive(false);
    m_zones.clear();
    m_curve = {};
    heartPercentageMax.Set(0, 1);
    heartPercentageAvg.Set(0, 1);
    for (TextState* text : {&maxHeart, &avgHeart})
        text->setText("0");
    for (TextState* text : {&maxHeartPercentage, &avgHeartPercentage})
        text->setText("0%");
    emit chartsChanged();
}

void F02_4_2_ExerciseIntensityAnalysis::Request()
{
    IntensityState.setStatus(LoadState::Loading);
    KorvatoWebAPI::SelectExerciseIntensity(
        logListItem.uuid, WhileOpen([this](const SelectExerciseIntensity& reply) {
            IntensityState.setStatus(LoadState::Success);
            Fill(reply.data);
        }),
        WhileOpen([this](const ResponseData&) { IntensityState.setStatus(LoadState::Fail); }));
}

void F02_4_2_ExerciseIntensityAnalysis::Fill(const SelectExerciseIntensityData& data)
{
    m_zones = Stages(data, ZoneSlice);
    m_curve = ReadCurve(data.heartPointLog.heartNumMap);

    const float age = float(GameEntry::UserData->GetAge());
    // With no function installed the reference starts at 0, and the run's own highest rate takes
    // its place below.
    qreal reference = MaxHeartRate ? MaxHeartRate(age) : 0;
    const qreal highest = ReadNumber::Decimal(data.exerciseMax);
    const qreal average = ReadNumber::Decimal(data.exerciseAverage);
    // The reference never lies below the highest rate, so no share exceeds 100%. With a reference
    // of 190, a highest rate of 171 reads 90%; a highest rate of 200 becomes the reference itself,
    // and an average of 150 then reads 75%.
    if (reference <= highest)
        reference = highest;
    heartPercentageMax.Set(highest, reference);
    heartPercentageAvg.Set(average, reference);
    maxHeart.setText(Format::Decimal(highest));
    avgHeart.setText(Format::Decimal(average));
    maxHeartPercentage.setText(Percentage(highest, reference));
    avgHeartPercentage.setText(Percentage(average, reference));
    // Without a belt the run has no average, and the page says so.
    notHeartData.setActive(average == 0);
    emit chartsChanged();
}

QList<QString> F02_4_3_HistoricalDataAnalysis::scoreTexts() const
{
    QList<QString> texts;
    for (const qreal score : m_scores)
        texts << Format::Decimal(score, 0);
    return texts;
}

QList<QString> F02_4_3_HistoricalDataAnalysis::consumptionTexts() const
{
    QList<QString> texts;
    for (const qreal calories : m_calories)
        texts << Format::Count(qint64(calories));
    return texts;
}

// The list keeps three entries, with an empty text for a hidden label, so that each index still
// matches its bar.
QList<QString> F02_4_3_HistoricalDataAnalysis::consumptionLabels() const
{
    QList<QString> labels;
    for (const TextState* label : {&text0, &text1, &text2})
        labels << (label->active() ? label->text() : QString());
    return labels;
}

void F02_4_3_HistoricalDataAnalysis::OnInit(const OpenRequest& request)
{
    UIViewForm::OnInit(request);
    RetryComparison.OnClick(this, [this] { Request(); });
}

void F02_4_3_HistoricalDataAnalysis::OnOpen(const OpenRequest& request)
{
    UIViewForm::OnOpen(request);
    if (const auto* item = std::any_cast<LogListItem>(&request))
        logListItem = *item;
    Clear();
    Request();
}

void F02_4_3_HistoricalDataAnalysis::Clear()
{
    // A form opened again starts from the empty charts, with every legend and label shown.
    m_scores = QList<qreal>(5, 0);
    // Fill assigns to these by index and skips a bar without calories, so the three zeros must
    // already be there.
    m_calories = QList<qreal>(3, 0);
    m_accuracy = {};
    m_heart = {};
    for (ObjectState* legend : {&t0, &t1, &t2})
        legend->setActive(true);
    text0.setText(GameEntry::GetLocalText("This run"));
    text1.setText(GameEntry::GetLocalText("Best run"));
    text2.setText(GameEntry::GetLocalText("Last run"));
    // Fill hides these labels but does not show them again; without this, a label hidden for one
    // run would stay hidden for the next.
    for (TextState* label : {&text0, &text1, &text2})
        label->setActive(true);
    emit chartsChanged();
}

void F02_4_3_HistoricalDataAnalysis::Request()
{
    ComparisonState.setStatus(LoadState::Loading);
    KorvatoWebAPI::SelectHistoricalData(
        logListItem.uuid, WhileOpen([this](const selectHistoricalData& reply) {
            ComparisonState.setStatus(LoadState::Success);
            Fill(reply.data);
        }),
        WhileOpen([this](const ResponseData&) { ComparisonState.setStatus(LoadState::Fail); }));
}

void F02_4_3_HistoricalDataAnalysis::Fill(const selectHistoricalDataData& data)
{
    m_scores = Stages(data.scorePiecewiseMap,
                      [](const QString& stage) { return qreal(ReadNumber::Decimal(stage.isEmpty() ? "0" : stage)); });

    // The position in each of these arrays is the series number: this run, the video's best, the
    // user's run before. The same holds for the calories and hearts below.
    const std::array<const AccuracyLog*, 3> accuracies{&data.accuracyUserLog, &data.accuracyVideoLog,
                                                       &data.accuracyUserVideoLog};
    const std::array<ObjectState*, 3> legends{&t0, &t1, &t2};
    for (std::size_t series = 0; series < accuracies.size(); ++series) {
        m_accuracy[series] = ReadCurve(accuracies[series]->info).values;
        legends[series]->setActive(!m_accuracy[series].isEmpty());
    }

    // The reply numbers its calories in another order than the bars: calorieScore2 belongs to this
    // run, calorieScore3 to the best and calorieScore1 to the run before.
    const std::array<int, 3> calories{data.calorieScore2, data.calorieScore3, data.calorieScore1};
    const std::array<TextState*, 3> labels{&text0, &text1, &text2};
    for (std::size_t item = 0; item < calories.size(); ++item) {
        // With 120, 0 and 95 the bars become 120, 0 and 95, the middle one keeping its zero from
        // Clear and losing its label.
        if (calories[item] == 0)
            labels[item]->setActive(false);
        else
            m_calories[qsizetype(item)] = calories[item];
    }

    const std::array<const HeartPointLog*, 3> hearts{&data.heartPointLog, &data.heartVideoPointLog,
                                                     &data.tkorvatoHeartUserPointLog};
    for (std::size_t series = 0; series < hearts.size(); ++series)
        m_heart[series] = ReadCurve(hearts[series]->heartNumMap).values;
    emit chartsChanged();
}
