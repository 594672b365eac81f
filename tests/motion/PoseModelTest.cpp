/*
 * Covers the pose data model: turning landmarks into key points and bone angles, formatting and
 * parsing time stamps, looking up reference motion by time, mirroring it, and reading and writing
 * the JSON forms. Live poses use normalised coordinates, whereas reference frames use rows in
 * pixels of a 640 by 480 picture, so several tests check the conversion between them. Faulty input
 * mostly yields an absent or empty value; a failed save throws.
 */
#include "motion/model/CatchEngine.h"
#include "motion/model/DetectRedis.h"
#include "motion/model/EngineUtils.h"
#include "motion/model/SSIData.h"
#include "platform/engine/Log.h"
#include "tests/support/Testing.h"

#include <QTemporaryDir>

using namespace Korvato;
using namespace Korvato::EngineUtils;

namespace {

KeyPoints PointsAt(float x, float y)
{
    return KeyPoints(20, KeyPoint{{x, y, 0}, 1});
}

// Repeats one JSON row to build an array of any length, which lets tests be one row short or one
// row over.
QByteArray Rows(const QByteArray& row, int count)
{
    return '[' + QByteArrayList(count, row).join(',') + ']';
}

TEST(PoseModel, BoneAnglesRunCounterClockwiseAndOnlyZeroLengthIsUndefined)
{
    // The nose circles a mid-shoulder fixed at (0.2, 0.5), with y growing downward. An angle of 0
    // is kept for a bone of no length, so a bone pointing right gives 360, as does one 0.06
    // degrees above it, after rounding to whole degrees.
    const std::pair<QVector2D, float> cases[] = {
        {{0.3f, 0.5f}, 360}, {{0.3f, 0.4999f}, 360}, {{0.3f, 0.4f}, 45},  {{0.2f, 0.4f}, 90},  {{0.1f, 0.4f}, 135},
        {{0.1f, 0.5f}, 180}, {{0.1f, 0.6f}, 225},    {{0.2f, 0.6f}, 270}, {{0.3f, 0.6f}, 315}, {{0.2f, 0.5f}, 0},
    };
    for (const auto& [nose, angle] : cases) {
        KeyPoints points = PointsAt(0.2f, 0.5f);
        points[0] = {QVector3D(nose), 0.5f};
        // The bone lies halfway between its two points, and its reliability is their mean: (0.5 +
        // 1) / 2 = 0.75.
        const BoneAngle expected{(nose + QVector2D(0.2f, 0.5f)) / 2, angle, 0.75f};
        EXPECT_EQ(GetBonesAngle(points)[0], expected) << angle;
    }

    KeyPoints points = PointsAt(0.5f, 0.3f);
    points[8].Position = {0.46f, 0.6f, 0};
    points[11].Position = {0.56f, 0.6f, 0};
    // The middle of the hips is (0.51, 0.6), so the bone runs 0.01 right and 0.3 down: 271.9
    // degrees, rounded to 272.
    EXPECT_EQ(GetBonesAngle(points)[1].Angle, 272);
}

TEST(PoseModel, TakesTwentyKeyPointsFromThirtyThreeLandmarks)
{
    PoseTrackingValue value;
    // x and presence encode the landmark's index, so each key point shows where it came from. The
    // z of 9 must not come through.
    for (int i = 0; i < 33; ++i)
        value.PoseLandmarkList.push_back({.x = float(i) / 64, .y = 0.25f, .z = 9, .presence = float(i) / 32});

    // The landmark behind each key point, in order. 11.5 stands for the mean of landmarks 11 and
    // 12, the middle of the shoulders, in position and reliability alike.
    const float landmarks[] = {0, 11.5, 12, 14, 16, 11, 13, 15, 24, 26, 28, 23, 25, 27, 5, 2, 8, 7, 32, 31};
    const KeyPoints points = CvtNativePointToMarkPoints(&value, true, false);
    ASSERT_EQ(points.size(), 20u);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(points[i], (KeyPoint{{1 - landmarks[i] / 64, 0.25f, 0}, landmarks[i] / 32})) << i;
    // The first flag mirrors x and the second flips y: with only the second set, x stays 0 and
    // 0.25 becomes 0.75.
    EXPECT_EQ(CvtNativePointToMarkPoints(&value, false, true)[0].Position, QVector3D(0, 0.75f, 0));

    // With 32 landmarks instead of 33 no pose is made, and the null result passes through both
    // calls.
    value.PoseLandmarkList.pop_back();
    EXPECT_EQ(CatchEngine::GetPhotoSSI(CvtNativePointToMarkPoints(&value, false, false), "stamp"), nullptr);
}

TEST(PoseModel, CentresAPoseOnItsCentreOfGravity)
{
    // The comparison is exact, so it pins the float rounding too; a change in the order of the
    // arithmetic may show up here.
    EXPECT_EQ(GetGravityPosition(PointsAt(0.5f, 0.4f)), QVector2D(0.50000006f, 0.39999998f));
    // The pose is shifted until its centre of gravity lies at (0.5, 0.4). All points coincide
    // here, so each one must land there.
    EXPECT_LT(NomriziPhotoSSI(PointsAt(0.6f, 0.5f))[19].Position.distanceToPoint({0.5f, 0.4f, 0}), 1e-6);
}

TEST(PoseModel, RequestsFloorWhileLookUpsRound)
{
    // Stamps have steps of 100 ms. 0.0996 s still floors to 100 because it is first rounded to
    // whole milliseconds. Rounding up can carry into the minutes, as with 59.96 s, and hours wrap
    // after a day, so 86401 s reads as one second.
    const std::tuple<float, QString, QString> cases[] = {
        {0.05f, "00:00:00:000", "00:00:00:100"},   {12.34f, "00:00:12:300", "00:00:12:300"},
        {12.35f, "00:00:12:300", "00:00:12:400"},  {59.96f, "00:00:59:900", "00:01:00:000"},
        {0.0996f, "00:00:00:100", "00:00:00:100"}, {3725.5f, "01:02:05:500", "01:02:05:500"},
        {86401.f, "00:00:01:000", "00:00:01:000"},
    };
    for (const auto& [seconds, floored, rounded] : cases) {
        EXPECT_EQ(CvtTime2StringFloor(seconds), floored);
        EXPECT_EQ(CvtTime2StringNormalize(seconds), rounded);
    }
    // A pose keeps its own time to the millisecond, finer than the stamps used for requests and
    // look-ups.
    EXPECT_EQ(CatchEngine::GetPhotoSSI(PointsAt(0, 0), 3725.125f)->GetTime(), 3725.125f);
    // The last field may exceed 999 and is simply added: 5 s and 1000 ms make 6. Minutes of 60 are
    // refused, and refused text gives 0, which a caller cannot tell from a real time of zero.
    EXPECT_EQ(CvtTime2Float("00:00:05:1000"), 6);
    for (const char* text : {"5:00", "00:60:00:000", "00:00:0a:100", "00:00:05.100", ""})
        EXPECT_EQ(CvtTime2Float(text), 0) << text;
}

TEST(PoseModel, LooksUpSegmentsAndFramesOfReferenceMotion)
{
    // The first block has no units and an empty break point, which takes its defaults; the second
    // has units but no break point. One replay has no times at all, and only the other holds a
    // frame, at 1.1 s.
    const QByteArray text = R"({"detectBlockRediss":[
        {"blockMode":2,"breakPoint":{}},
        {"feedbacks":[{"unitId":1,"startTime":1,"endTime":2},{"unitId":2,"startTime":2,"endTime":3}],
         "replays":[{"unitId":3},{"unitId":4,"startTime":1,"endTime":3,"ssiModel":{"00:00:01:100":{"keypoints":)"
                          + Rows("[320,120,0.5]", 20) + R"(,"angle":[[90,0.5,10,20]]}}}]}]})";
    const DetectRedis motion = Json::FromText<DetectRedis>(text).value();

    EXPECT_FALSE(motion.detectBlockRediss[0].IsDynamicMode());
    EXPECT_EQ(motion.detectBlockRediss[0].breakPoint.value().interval, 100);
    EXPECT_FALSE(motion.detectBlockRediss[1].breakPoint);
    // Both ends of a unit count as inside. At 2 s units 1 and 2 both apply, and the first in the
    // list wins.
    EXPECT_EQ(GetFeedBack(2, &motion)->unitId, 1);
    EXPECT_EQ(GetFeedBack(3.01f, &motion), nullptr);
    EXPECT_EQ(GetReplay(3, &motion)->unitId, 4);
    // The first block has no units to cover any time, so the search goes on to the second.
    EXPECT_EQ(GetDetectBlockRedis(1, &motion), &motion.detectBlockRediss[1]);
    // 1.04 s rounds to the stamp for 1.0 s, which has no frame, while 1.06 s below rounds to 1.1 s
    // and finds one.
    EXPECT_EQ(GetSSIFromVideoSSI(&motion, 1.04f), nullptr);
    EXPECT_EQ(GetSSIFromVideoSSI(nullptr, 1.1f), nullptr);

    const SSIModel* frame = GetSSIFromVideoSSI(&motion, 1.06f);
    ASSERT_TRUE(frame);
    // Pixels become fractions of the picture: 320 / 640 = 0.5 and 120 / 480 = 0.25. An angle row
    // holds the angle, its reliability, then the bone's x and y.
    EXPECT_EQ(CvtVideoPoints2PhotoPoints(frame->keypoints)[19], (KeyPoint{{0.5f, 0.25f, 0}, 0.5f}));
    EXPECT_EQ(CvtVideoAngle2PhotoAngle(frame->angle), (BoneAngles{{{10, 20}, 90, 0.5f}}));
    const DetectRedis rewritten = Json::FromText<DetectRedis>(Json::ToText(motion)).value();
    EXPECT_TRUE(GetSSIFromVideoSSI(&rewritten, 1.1f));
}

TEST(PoseModel, TheReferenceIsMirroredOncePerRow)
{
    SSIModel frame;
    // x and y both encode the row, so a value found after mirroring tells which row it came from.
    for (int row = 0; row < KeyPointIndex::Count; ++row)
        frame.keypoints.push_back({float(10 * row), float(row), 1});
    frame.angle = {{90, 1, 0, 0}};
    DetectRedis reference;
    reference.detectBlockRediss.resize(1);
    reference.detectBlockRediss[0].replays.resize(1);
    reference.detectBlockRediss[0].replays[0].ssiModel.Insert("00:00:01:000", frame);

    MirrorReference(reference);
    // Mirroring changes the frames in place under their old stamps, and the pointer stays valid
    // only as long as the reference does.
    const SSIModel& mirrored = *reference.detectBlockRediss[0].replays[0].ssiModel.Find("00:00:01:000");
    EXPECT_TRUE(mirrored.angle.empty());
    // Rows that keep their place, and each pair of sides swapped: x = 640 - x of the other side's row.
    for (const int row : {0, 1, 18, 19})
        EXPECT_EQ(mirrored.keypoints[std::size_t(row)][0], 640 - 10 * row) << row;
    const std::pair<int, int> pairs[] = {{14, 15}, {16, 17}, {2, 5}, {3, 6}, {4, 7}, {8, 11}, {9, 12}, {10, 13}};
    for (const auto& [a, b] : pairs) {
        EXPECT_EQ(mirrored.keypoints[std::size_t(a)][0], 640 - 10 * b) << a;
        EXPECT_EQ(mirrored.keypoints[std::size_t(b)][1], a) << b;
    }
}

TEST(PoseModel, TheReferenceIsMirroredOnceInEveryFrameOfEveryReplay)
{
    // Row i holds (10 i, i, i / 100). Worked by hand: x becomes 640 - x; the eyes, ears, shoulders, elbows, wrists,
    // hips, knees and ankles trade rows with their other side, each row taking its y and reliability with it.
    const std::array<SSIModel::PointRow, 20> expected{{
        {640, 0, 0},      {630, 1, 0.01f},  {590, 5, 0.05f},  {580, 6, 0.06f},  {570, 7, 0.07f},
        {620, 2, 0.02f},  {610, 3, 0.03f},  {600, 4, 0.04f},  {530, 11, 0.11f}, {520, 12, 0.12f},
        {510, 13, 0.13f}, {560, 8, 0.08f},  {550, 9, 0.09f},  {540, 10, 0.10f}, {490, 15, 0.15f},
        {500, 14, 0.14f}, {470, 17, 0.17f}, {480, 16, 0.16f}, {460, 18, 0.18f}, {450, 19, 0.19f},
    }};
    SSIModel frame;
    for (int row = 0; row < 20; ++row)
        frame.keypoints.push_back({float(10 * row), float(row), float(row) / 100});
    frame.angle = {{90, 1, 0, 0}, {45, 1, 0, 0}};
    DetectRedis reference;
    // Two blocks, two replays in one of them and two frames in one replay: a loop that stopped
    // early at any level would leave a frame unmirrored.
    reference.detectBlockRediss.resize(2);
    reference.detectBlockRediss[0].feedbacks.push_back({.unitId = 1, .startTime = 1, .endTime = 2});
    reference.detectBlockRediss[0].replays.resize(2);
    reference.detectBlockRediss[0].replays[0].ssiModel.Insert("00:00:01:000", frame);
    reference.detectBlockRediss[0].replays[0].ssiModel.Insert("00:00:01:100", frame);
    reference.detectBlockRediss[0].replays[1].ssiModel.Insert("00:00:02:000", frame);
    reference.detectBlockRediss[1].replays.resize(1);
    reference.detectBlockRediss[1].replays[0].ssiModel.Insert("00:00:05:000", frame);

    // Mirroring is its own inverse, so a frame visited twice would come back with its old rows and
    // fail the comparison below.
    MirrorReference(reference);
    const std::pair<const VideoReplayUnitRedis*, const char*> frames[] = {
        {&reference.detectBlockRediss[0].replays[0], "00:00:01:000"},
        {&reference.detectBlockRediss[0].replays[0], "00:00:01:100"},
        {&reference.detectBlockRediss[0].replays[1], "00:00:02:000"},
        {&reference.detectBlockRediss[1].replays[0], "00:00:05:000"},
    };
    for (const auto& [unit, stamp] : frames) {
        SCOPED_TRACE(stamp);
        const SSIModel* const mirrored = unit->ssiModel.Find(stamp);
        ASSERT_TRUE(mirrored);
        EXPECT_TRUE(mirrored->angle.empty()) << "the angles are computed anew from the mirrored points";
        ASSERT_EQ(mirrored->keypoints.size(), expected.size());
        for (std::size_t row = 0; row < expected.size(); ++row) {
            EXPECT_FLOAT_EQ(mirrored->keypoints[row][0], expected[row][0]) << row;
            EXPECT_FLOAT_EQ(mirrored->keypoints[row][1], expected[row][1]) << row;
            EXPECT_FLOAT_EQ(mirrored->keypoints[row][2], expected[row][2]) << row;
        }
    }
    EXPECT_EQ(reference.detectBlockRediss[0].feedbacks[0].endTime, 2) << "feedback units carry times only";
}

TEST(PoseModel, MalformedReferenceFramesAreAbsent)
{
    const QByteArray points = "\"keypoints\":" + Rows("[1,2,1]", 20);
    // In turn: no frame, no key points, a row too few, rows without reliability, a null
    // coordinate, angle rows of three values, and eleven angle rows where ten is the most.
    const QByteArray malformed[] = {
        "null",
        "{}",
        "{\"keypoints\":" + Rows("[1,2,1]", 19) + '}',
        "{\"keypoints\":" + Rows("[1,2]", 20) + '}',
        "{\"keypoints\":" + Rows("[1,null,1]", 20) + '}',
        '{' + points + ",\"angle\":" + Rows("[90,1,2]", 10) + '}',
        '{' + points + ",\"angle\":" + Rows("[90,1,2,3]", 11) + '}',
    };
    for (const QByteArray& frame : malformed) {
        // Each faulty frame sits beside a good one, which must survive it. The good frame also
        // shows that a null angle list is accepted.
        const auto unit = Json::FromText<VideoReplayUnitRedis>(R"({"ssiModel":{"00:00:00:100":)" + frame
                                                               + R"(,"00:00:00:200":{"angle":null,)" + points + "}}}");
        EXPECT_EQ(unit.value().ssiModel.size(), 1u) << frame.constData();
        EXPECT_TRUE(unit->ssiModel.Find("00:00:00:200"));
    }
}

TEST(PoseModel, RecordingsAndOffsetsSurviveARoundTrip)
{
    const QByteArray frame = R"({"angle":[[90,0.5,1,2]],"gravity":[3,4],"humanid":"h","keypoints":[[5,6,0.25]]})";
    // Only entry a is complete. The others are null or have a row or gravity that is too short,
    // and each is dropped without harm to the rest.
    const SSIData data = SSIData::CreateSSIData(
        R"({"a":)" + frame + R"(,"b":null,"c":{"angle":[[1,2,3]]},"d":{"keypoints":[[1]]},"e":{"gravity":[1]}})");
    // An angle row is angle, reliability, x, y, whereas the structure puts the position first; a
    // key point row is x, y, reliability, and its z becomes 0.
    EXPECT_EQ(data.Data.at("a"), (SSIData::SSIInternalData{{{{1, 2}, 90, 0.5f}}, {3, 4}, "h", {{{5, 6, 0}, 0.25f}}}));
    // The text must come back byte for byte, which fixes the order of the keys as well as the
    // number format.
    EXPECT_EQ(SSIData::Serialize(data.Data), R"({"a":)" + frame + '}');
    EXPECT_TRUE(SSIData::CreateSSIData("{").Data.empty());

    const QByteArray offsets = R"([{"endTime":"b","ratio":[0.5],"startTime":"a","distance_pixel":7}])";
    EXPECT_EQ(OffsetData::GetOffsetData(offsets).ToJsonString(), offsets);
    EXPECT_TRUE(OffsetData::GetOffsetData("[").Data.empty());
}

TEST(PoseModel, SavesACapturedPoseUnderItsFileTime)
{
    const QTemporaryDir folder;
    const auto pose = std::make_shared<PhotoSSIData>(PhotoSSIData{"s", {{{1, 2}, 3, 4}}, {5, 6}, {{{7, 8, 0}, 1}}});
    // The folder does not exist yet in the fresh temporary directory, so saving has to create it.
    const QString path = SaveSSI(pose, folder.filePath("PhotoSSI"));

    EXPECT_EQ(ReadFile(path),
              R"({"strmp":"s","angle":[{"BonePosition":{"x":1,"y":2},"Angle":3,"Reliability":4}],)"
              R"("gravity":{"x":5,"y":6},"keypoints":[{"Position":{"x":7,"y":8,"z":0},"Reliability":1}]})");
    // The file name ends in an underscore, the time and a four-character extension. The time
    // counts steps of 100 ns since 1601: dividing by ten million gives seconds, and the
    // subtraction moves them to the Unix epoch.
    const qint64 fileTime = path.section('_', -1).chopped(4).toLongLong();
    EXPECT_NEAR(double(fileTime / 10'000'000 - 11'644'473'600), double(QDateTime::currentSecsSinceEpoch()), 60);
    // The path now names a file, so it cannot serve as the folder, and the failure is thrown
    // instead of being swallowed.
    EXPECT_THROW(SaveSSI(pose, path), Error);
}

} // namespace
