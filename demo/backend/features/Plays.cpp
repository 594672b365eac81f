/*
 * Records training runs and reports on them. SavePlay creates the row in plays and returns its
 * uuid as videoPlayUuid; the heart handlers later add their fields to that same row, and the
 * remaining handlers read it back. All but SavePlay find their run through RequestedPlay, which
 * refuses a run that is not the caller's. Curves are kept as JSON text and are parsed again when
 * section scores are needed.
 */
#include "Features.h"

namespace {

// The names serve twice, as columns of a run and as the keys of SectionScores, so the length of
// this list also sets the number of sections.
const QStringList Zones{"exerciseStage1", "exerciseStage2", "exerciseStage3", "exerciseStage4", "exerciseStage5"};
const QStringList HeartNumbers{"exerciseAverage", "exerciseMax", "exerciseCal"};
const QStringList HeartTimes{"exerciseStartTime", "exerciseStopTime"};

QString Flag(bool value)
{
    return value ? "1" : "0";
}

// Curves are stored as the text that came in, so this is where a malformed one is stopped. An
// array or broken JSON is refused, while an empty object passes.
void CheckCurve(Call& call, const QString& field)
{
    if (!QJsonDocument::fromJson(call.Text(field).toUtf8()).isObject())
        throw Refusal{"The field " + field + " is not a JSON object", 400};
}

Response SavePlay(Call& call)
{
    const QStringList numbers{"accuracyScore",   "calorieDevice", "calorieScore", "calorieVideo",
                              "difficultyScore", "playTime",      "totalScore"};
    const QStringList texts{"courseUuid", "deviceCode",     "isComplete", "playStyle",
                            "videoUuid",  "amountExercise", "accuracyMap"};
    call.Require(texts);
    CheckCurve(call, "accuracyMap");
    // The results are dropped: the calls are made for their checks, before a row exists that would
    // be left half filled.
    for (const QString& field : numbers)
        call.Int(field);

    const QString video = call.Text("videoUuid");
    // The rank and best score so far must be read before the insert, or the new run would be
    // compared with itself. Without an earlier run both are 0.
    const int oldRank = VideoRank(call, video);
    const int oldBest =
        call.db.Value("SELECT max(totalScore) FROM plays WHERE user = ? AND videoUuid = ?", {call.user, video}).toInt();

    const QString uuid = NewUuid();
    // The row is created with its keys alone, and StoreFields then fills in the rest under the
    // same uuid.
    call.db.Run("INSERT INTO plays (uuid, user) VALUES (?, ?)", {uuid, call.user});
    StoreFields(call, "plays", uuid, numbers + texts);
    RememberInHistory(call, call.Text("courseUuid"));

    const int rank = VideoRank(call, video);
    // Moving from rank 5 to 3 is a record and so is a first rank, but staying at 3 is not. A rank
    // of 0, as for a run with a score of 0 and no better one before it, is sent as an empty text
    // and is no record. The score must beat the old best, so 80 after 80 gives "0".
    return call.Data(QJsonObject{{"videoPlayUuid", uuid},
                                 {"rank", rank ? QString::number(rank) : ""},
                                 {"newRankRecord", Flag(rank && (!oldRank || rank < oldRank))},
                                 {"newScoreRecord", Flag(call.Int("totalScore") > oldBest)}});
}

Response SaveHeartSummary(Call& call)
{
    call.Require(Zones);
    for (const QString& field : HeartNumbers)
        call.Int(field);
    for (const QString& field : HeartTimes)
        call.Time(field);
    // The uuid is taken from the row that RequestedPlay found, so values are written to the
    // caller's own runs only. The checks above come first, so a bad value leaves the run
    // unchanged.
    StoreFields(call, "plays", RequestedPlay(call).value("uuid").toString(), Zones + HeartNumbers + HeartTimes);
    return call.Reply();
}

Response SaveHeartCurve(Call& call)
{
    CheckCurve(call, "heartNumMap");
    StoreFields(call, "plays", RequestedPlay(call).value("uuid").toString(), {"heartNumMap"});
    return call.Reply();
}

Response GetResult(Call& call)
{
    const QJsonObject play = RequestedPlay(call);
    const QString video = play["videoUuid"].toString();
    // The rank is worked out now from all runs of the video, so it can differ from the one
    // SavePlay returned. playCount includes this run.
    QJsonObject result = Merged(
        Pick(play, {"isComplete", "amountExercise", "courseUuid", "playTime"}),
        {{"rank", QString::number(VideoRank(call, video))},
         {"playCount",
          call.db.Value("SELECT count(*) FROM plays WHERE user = ? AND videoUuid = ?", {call.user, video}).toString()},
         {"courseName", call.content.Item("courses", play["courseUuid"].toString()).value("courseName")}});
    for (const QString number : {"totalScore", "accuracyScore", "calorieVideo"})
        result.insert(number, QString::number(play[number].toInt()));
    return call.Data(result);
}

Response GetIntensity(Call& call)
{
    const QJsonObject play = RequestedPlay(call);
    return call.Data(Merged(Pick(play, Zones + HeartNumbers + HeartTimes),
                            {{"videoPlayUuid", play["uuid"]}, {"heartPointLog", Pick(play, {"heartNumMap"})}}));
}

/// The run's accuracy averaged over five equal sections of its curve, whose keys are times that sort as texts.
QJsonObject SectionScores(const QJsonObject& play)
{
    const QJsonObject curve = QJsonDocument::fromJson(play["accuracyMap"].toString().toUtf8()).object();
    QList<double> values;
    // QJsonObject iterates in key order, which puts the values in order of time. A value may be a
    // number or a text holding one; a text that is no number counts as 0.
    for (const QJsonValue value : curve)
        values << (value.isString() ? value.toString().toDouble() : value.toDouble());
    QJsonObject sections;
    for (qsizetype section = 0; section < Zones.size(); ++section) {
        // Integer bounds share out the values without gaps or overlaps: 12 values give sections of
        // 2, 2, 3, 2 and 3. With 3 values the first and third sections are empty and score "0",
        // which also avoids dividing by zero.
        const qsizetype from = section * values.size() / Zones.size();
        const qsizetype to = (section + 1) * values.size() / Zones.size();
        double sum = 0;
        for (qsizetype i = from; i < to; ++i)
            sum += values[i];
        sections.insert(Zones[section], to > from ? QString::number(std::lround(sum / double(to - from))) : "0");
    }
    return sections;
}

/// The run beside the caller's previous run of the video and the best run of anyone.
Response GetComparison(Call& call)
{
    const QJsonObject play = RequestedPlay(call);
    const QString video = play["videoUuid"].toString();
    // A smaller rowid means a run stored earlier, and the first row of the descending order is the
    // nearest one. On a first run this object is empty, so its curves come out as empty texts and
    // its calorie score as 0.
    const QJsonObject previous =
        call.db.Row("SELECT * FROM plays WHERE user = ? AND videoUuid = ? AND rowid < ? ORDER BY rowid DESC",
                    {call.user, video, play["number"].toInt()});
    // The best run may be another user's or the requested run itself.
    const QJsonObject best =
        call.db.Row("SELECT * FROM plays WHERE videoUuid = ? ORDER BY totalScore DESC LIMIT 1", {video});
    const auto accuracy = [](const QJsonObject& run) { return QJsonObject{{"info", run["accuracyMap"].toString()}}; };
    const auto heart = [](const QJsonObject& run) {
        return QJsonObject{{"heartNumMap", run["heartNumMap"].toString()}};
    };
    // The calorie scores are numbered 1 for the previous run, 2 for this one and 3 for the best.
    return call.Data(QJsonObject{
        {"scorePiecewiseMap", SectionScores(play)},
        {"accuracyUserLog", accuracy(play)},
        {"accuracyUserVideoLog", accuracy(previous)},
        {"accuracyVideoLog", accuracy(best)},
        {"calorieScore2", play["calorieScore"].toInt()},
        {"calorieScore1", previous["calorieScore"].toInt()},
        {"calorieScore3", best["calorieScore"].toInt()},
        {"heartPointLog", heart(play)},
        {"tkorvatoHeartUserPointLog", heart(previous)},
        {"heartVideoPointLog", Merged(heart(best), {{"intervalSec", 10}})},
    });
}

} // namespace

QJsonObject RequestedPlay(Call& call)
{
    // SELECT * does not include the implicit rowid, so it is named separately; GetComparison needs
    // it to find the run before this one. The user condition makes another user's run look like a
    // missing one.
    const QJsonObject play = call.db.Row("SELECT rowid AS number, * FROM plays WHERE uuid = ? AND user = ?",
                                         {call.Text("videoPlayUuid"), call.user});
    if (play.isEmpty())
        throw Refusal{Say("This training record does not exist.", "训练记录不存在。")};
    return play;
}

Routes PlayRoutes()
{
    return {
        {Post, "/vexo-api/userVideoPlayLog/save", Token, SavePlay},
        {Post, "/vexo-api/UserHeartLog/insertHeartDevice", Token, SaveHeartSummary},
        {Post, "/vexo-api/UserHeartLog/insertVideoHeartPoint", Token, SaveHeartCurve},
        {Get, "/vexo-api/userTransInfo/selectSettlement", Token, GetResult},
        {Get, "/vexo-api/userTransInfo/selectExerciseIntensity", Token, GetIntensity},
        {Get, "/vexo-api/userTransInfo/selectHistoricalData", Token, GetComparison},
    };
}
