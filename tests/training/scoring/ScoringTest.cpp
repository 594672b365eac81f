/*
 * Checks the two scorers, FeedBack and Replay, against made-up references whose scores can be
 * worked out by hand. Reference builds units with one frame every 100 ms, Feed writes user poses
 * with matching stamps, and the scorer pairs the two by time. A segment is finished by the first
 * frame past its end and not by the frame at its end, so tests that want a result feed one step
 * further, such as 2.1 for a unit from 1 to 2. Results are read in the finish event or from the
 * scorer before Clear.
 */
#include "motion/model/CatchEngine.h"
#include "motion/model/DetectRedis.h"
#include "motion/model/EngineUtils.h"
#include "motion/scoring/MatchEngine.h"
#include "tests/support/Testing.h"
#include "training/replay/ReplayCameraComponent.h"
#include "training/scoring/Scorers.h"

#include <QFile>
#include <QTemporaryDir>

#include <cmath>

using namespace Korvato;

namespace {

/// A pose in which every point moves with time, so that every bone of the reference moves.
KeyPoints Moving(float time)
{
    // Each point circles the middle at 0.2 with a phase of its own, so coordinates stay between
    // 0.3 and 0.7, inside the picture. The pose depends on the time alone: asking twice for one
    // time gives equal poses.
    KeyPoints points(KeyPointIndex::Count);
    for (int i = 0; i < KeyPointIndex::Count; ++i)
        points[std::size_t(i)] = {
            {0.5f + 0.2f * std::cos(float(i) + time * 3), 0.5f + 0.2f * std::sin(1.3f * float(i) + time * 2), 0}, 1};
    return points;
}

// Reference frames are kept in pixels of the model's picture while poses use 0 to 1, hence the
// scaling.
SSIModel Frame(const KeyPoints& points)
{
    SSIModel frame;
    for (const KeyPoint& point : points)
        frame.keypoints.push_back({point.Position.x() * SSIModel::Width, point.Position.y() * SSIModel::Height, 1});
    return frame;
}

/// Reference frames every 100 ms from `from` to `to`, in one replay unit with one feedback unit over the same span.
struct Reference {
    std::shared_ptr<DetectRedis> data = std::make_shared<DetectRedis>();

    // The first call makes the block and later calls add to it, so chained units lie in one block
    // in the order they were given.
    Reference& Unit(float from, float to, std::function<KeyPoints(float)> motion = Moving)
    {
        if (data->detectBlockRediss.empty())
            data->detectBlockRediss.emplace_back();
        DetectBlockRedis& block = data->detectBlockRediss.back();
        block.feedbacks.push_back({.startTime = from, .endTime = to});
        VideoReplayUnitRedis replay;
        replay.startTime = from;
        replay.endTime = to;
        // Counts whole tenths instead of adding 0.1 again and again, so rounding errors do not
        // pile up and the stamps match those from Feed. Both ends are included: 1 to 2 gives steps
        // 10 to 20, eleven frames.
        for (int step = int(std::lround(from * 10)); step <= int(std::lround(to * 10)); ++step)
            replay.ssiModel.Insert(EngineUtils::CvtTime2String(float(step) / 10), Frame(motion(float(step) / 10)));
        block.replays.push_back(std::move(replay));
        return *this;
    }
};

// Time and points are separate arguments, so a test can give a pose a stamp it does not belong to.
PhotoSSIPtr PoseAt(float time, KeyPoints points)
{
    return CatchEngine::GetPhotoSSI(std::move(points), time);
}

/// Feeds the poses of `motion` every 100 ms from `from` to `to`.
template <typename Scorer>
void Feed(Scorer& scorer, float from, float to, const std::function<PhotoSSIPtr(float)>& pose)
{
    // The same whole tenths as in Reference, again with both ends included.
    for (int step = int(std::lround(from * 10)); step <= int(std::lround(to * 10)); ++step)
        scorer.WritePhotoSSI(pose(float(step) / 10));
}

} // namespace

TEST(Scoring, AFeedbackSegmentRunsToItsEndAndTheNextMayStartInTheSameFrame)
{
    Reference reference;
    reference.Unit(1, 2).Unit(2.1f, 3);
    FeedBack scorer;
    scorer.Init(reference.data);
    std::vector<std::pair<QString, float>> events;
    const QObject listener;
    scorer.OnStartFeedBack.Add(&listener, [&](FeedBackResults& r) {
        events.push_back({"start", r.FeedbackUnitRedis->startTime});
    });
    scorer.OnFinishFeedBack.Add(&listener, [&](FeedBackResults& r) {
        events.push_back({"finish", r.FeedbackUnitRedis->startTime});
    });

    Feed(scorer, 0.5f, 2, [](float t) { return PoseAt(t, Moving(t)); });
    // The frame at 2 belongs to the segment but does not finish it, so there is only the start
    // event so far.
    ASSERT_EQ(events.size(), 1u);
    // Eleven frames from 1.0 to 2.0; those from 0.5 to 0.9 come before the unit and are not kept.
    EXPECT_EQ(scorer.Current()->FeedBackFrames.size(), 11u) << "both ends belong to the segment";
    EXPECT_TRUE(scorer.TimeIsCalculated(2));
    EXPECT_FALSE(scorer.TimeIsCalculated(2.1f));

    // One frame does two things, in this order: it closes the first unit and opens the second.
    scorer.WritePhotoSSI(PoseAt(2.1f, Moving(2.1f)));
    const decltype(events) expected{{"start", 1}, {"finish", 1}, {"start", 2.1f}};
    EXPECT_EQ(events, expected);
    ASSERT_EQ(scorer.Finished().size(), 1u);

    // A segment still running at the end of the video is never finished.
    scorer.Clear();
    EXPECT_EQ(scorer.Finished().size(), 0u);
    EXPECT_EQ(scorer.Current(), nullptr);
    EXPECT_FALSE(scorer.TimeIsCalculated(2.1f));
}

TEST(Scoring, OverlappingUnitsGoToTheFirstAndUnscorableFramesAreSkipped)
{
    Reference reference;
    reference.Unit(1, 3).Unit(2, 4);
    FeedBack scorer;
    scorer.Init(reference.data);
    // From 2 on both units cover the time, yet the one already running keeps the frames.
    Feed(scorer, 1, 2.5f, [](float t) { return PoseAt(t, Moving(t)); });
    EXPECT_EQ(scorer.Current()->FeedbackUnitRedis->startTime, 1);

    const std::size_t before = scorer.Current()->FeedBackFrames.size();
    scorer.WritePhotoSSI(PoseAt(2.5f, Moving(2.5f)));  // the same stamp again
    scorer.WritePhotoSSI(PoseAt(2.55f, Moving(2.5f))); // a stamp with no reference frame
    EXPECT_EQ(scorer.Current()->FeedBackFrames.size(), before);
    // Points and frames must be skipped together, or the two lists would no longer have the same
    // length.
    EXPECT_EQ(scorer.Current()->UserKeyPoints.size(), before);

    // A scorer without Init has no reference; it logs that and drops the frame.
    FeedBack empty;
    const LogCapture log;
    empty.WritePhotoSSI(PoseAt(1, Moving(1)));
    EXPECT_TRUE(log.Contains("video ssi in null"));
}

TEST(Scoring, SegmentScoresWeighMovementAgainstTheReference)
{
    // Plays one segment and returns its angle score and its offset score. The motion parameter
    // replaces the reference's movement, the pose parameter the user's.
    const auto segment = [](const std::function<PhotoSSIPtr(float)>& pose,
                            std::function<KeyPoints(float)> motion = Moving) {
        Reference reference;
        reference.Unit(1, 2, std::move(motion));
        FeedBack scorer;
        scorer.Init(reference.data);
        // -1 is no possible score, so a finish event that does not come cannot pass for a score of
        // 0.
        std::pair<float, float> scores{-1, -1};
        const QObject listener;
        scorer.OnFinishFeedBack.Add(&listener, [&](FeedBackResults& r) {
            scores = {r.GetAvgAngleScoreWithBoneOffset().Avg(), r.GetOffsetScore()};
        });
        Feed(scorer, 1, 2.1f, pose);
        return scores;
    };

    // Following the reference exactly: full marks on both.
    const auto [followAngle, followOffset] = segment([](float t) { return PoseAt(t, Moving(t)); });
    EXPECT_NEAR(followAngle, 100, 0.01);
    EXPECT_NEAR(followOffset, 1, 1e-4);

    // Standing still in the first pose: right angles only at first, and no movement.
    const auto [stillAngle, stillOffset] = segment([](float t) { return PoseAt(t, Moving(1)); });
    // The first frame's angles match, but they are weighed by how far the bones moved, and these
    // did not move at all. The result is exactly 0, not a small remainder.
    EXPECT_EQ(stillAngle, 0);
    EXPECT_EQ(stillOffset, 0);

    // One frame without a person in a still run adds no movement, though it is still scored (at 0).
    const auto [lostAngle, lostOffset] = segment([](float t) {
        return std::abs(t - 1.5f) < 0.01f ? CatchEngine::GetNonePhotoSSI(EngineUtils::CvtTime2String(t))
                                          : PoseAt(t, Moving(1));
    });
    // Jumping to a frame without points and back again would otherwise look like a large movement.
    EXPECT_EQ(lostOffset, 0);
    EXPECT_EQ(lostAngle, 0);

    // A reference that never moves: every bone scores 0 whatever the user does, and the offset counts as whole.
    const auto [restAngle, restOffset] =
        segment([](float t) { return PoseAt(t, Moving(t)); }, [](float) { return Moving(1); });
    EXPECT_EQ(restAngle, 0);
    EXPECT_EQ(restOffset, 1);

    // Twice the reference's movement is capped at full marks.
    const auto [fastAngle, fastOffset] = segment([](float t) { return PoseAt(t, Moving(2 * t)); });
    // The user moves at double speed, so the raw ratio would go beyond 1. The angles drift away
    // from the reference meanwhile, which costs angle score.
    EXPECT_EQ(fastOffset, 1);
    EXPECT_LT(fastAngle, 100);
}

TEST(Scoring, TheUsersMovementIsMeasuredWhereTheUserStoodNotWhereTheOverlayMovedThePoints)
{
    // The coach holds one pose and side-steps, back and forth.
    const auto travelling = [](float t) {
        // All points shift by the same amount, so the bones keep their angles and the only thing
        // to earn is the offset.
        KeyPoints points = Moving(1);
        for (KeyPoint& point : points)
            point.Position += QVector3D(0.2f * std::sin(t * 3), 0, 0);
        return points;
    };
    const auto offset = [&](const std::function<KeyPoints(float)>& user) {
        Reference reference;
        reference.Unit(1, 2, travelling);
        FeedBack scorer;
        scorer.Init(reference.data);
        float score = -1;
        const QObject listener;
        scorer.OnFinishFeedBack.Add(&listener, [&](FeedBackResults& r) { score = r.GetOffsetScore(); });
        // Up to 21, because the frame at 2.1 is the one that finishes the segment.
        for (int step = 10; step <= 21; ++step) {
            const float t = float(step) / 10;
            const PhotoSSIPtr pose = PoseAt(t, user(t));
            // The scorer has to keep the points as they are at this moment. If it shared them with
            // the pose, the overlay step below would move them along with the coach, and a user
            // who stands still would be credited with the coach's travel.
            scorer.WritePhotoSSI(pose);
            // As the replay overlay does, after the frame is scored: the pose's own points onto the coach.
            const KeyPoints coach = EngineUtils::CvtVideoPoints2PhotoPoints(Frame(travelling(t)).keypoints);
            ReplayCameraComponent::NormalizeOntoReference(&coach, &pose->keypoints);
        }
        return score;
    };

    EXPECT_EQ(offset([](float) { return Moving(1); }), 0) << "standing still earns none of the coach's travel";
    EXPECT_NEAR(offset(travelling), 1, 1e-3) << "travelling along earns all of it";
    // A user farther from the camera, at half the coach's size, who travels half as far in the picture.
    EXPECT_NEAR(offset([&](float t) {
                    // Halves every distance around the middle: 0.5 stays at 0.5, and a side-step
                    // of 0.2 becomes 0.1. Without scaling to the coach's size the user would earn
                    // about half.
                    KeyPoints points = travelling(t);
                    for (KeyPoint& point : points)
                        point.Position = QVector3D(0.25f, 0.25f, 0) + point.Position * 0.5f;
                    return points;
                }),
                1, 1e-3)
        << "the user's movement is scaled to the coach's size";
}

TEST(Scoring, ASegmentOfOneFrameHasNoMovement)
{
    Reference reference;
    // Only the frame at 1 falls into this unit; the one at 1.1 is already past its end.
    reference.Unit(1, 1.05f);
    FeedBack scorer;
    scorer.Init(reference.data);
    float angle = -1, offset = -1;
    const QObject listener;
    scorer.OnFinishFeedBack.Add(&listener, [&](FeedBackResults& r) {
        angle = r.GetAvgAngleScoreWithBoneOffset().Avg();
        offset = r.GetOffsetScore();
    });
    scorer.WritePhotoSSI(PoseAt(1, Moving(1)));
    // Capturing starts after the first frame, so the message must come from the finish, where the
    // scores are worked out.
    const LogCapture log;
    scorer.WritePhotoSSI(PoseAt(1.1f, Moving(1.1f)));
    EXPECT_TRUE(log.Contains("get keypoint bone distance error! keypoint count < 2"));
    EXPECT_EQ(angle, 0);
    // With one frame there is no reference movement to compare with, and the offset counts as
    // whole, as it does for a reference at rest.
    EXPECT_EQ(offset, 1);

    // Missing lists, and below lists of different lengths, give a distance of 0.
    EXPECT_EQ(FeedBackResults::GetKeyPointDistance(nullptr, nullptr), 0);
    const KeyPoints a = Moving(1), b = Moving(2), shorter(3);
    EXPECT_EQ(FeedBackResults::GetKeyPointDistance(&a, &shorter), 0);
    float sum = 0;
    // The distance is the sum of the differences in x and y over all points, not the straight-line
    // length; z plays no part.
    for (std::size_t i = 0; i < a.size(); ++i)
        sum += std::abs(a[i].Position.x() - b[i].Position.x()) + std::abs(a[i].Position.y() - b[i].Position.y());
    EXPECT_FLOAT_EQ(FeedBackResults::GetKeyPointDistance(&a, &b), sum);
}

TEST(Scoring, ReplayKeepsTheRunningAccuracyOfTheWholeRun)
{
    Reference reference;
    reference.Unit(1, 2).Unit(3, 4);
    Replay scorer;
    // The value before any run. After Clear it is 0 instead, as checked further down, so the two
    // states differ.
    EXPECT_EQ(scorer.Accuracy(), 60);
    scorer.Init(reference.data);

    std::vector<AnglesScore> all;
    const QObject listener;
    // Copies each frame's score as it is added, to compare the running figure with one worked out
    // over all frames at once.
    scorer.OnAddReplayFrame.Add(&listener, [&](ReplayResults& r, const QString& stamp) {
        all.push_back(*r.ReplayFrames.at(stamp)->anglesScore);
    });
    // Half the frames right, half a still pose.
    const auto pose = [](float t) { return PoseAt(t, int(std::lround(t * 10)) % 2 ? Moving(t) : Moving(0)); };
    Feed(scorer, 1, 2, pose);
    Feed(scorer, 3, 4.1f, pose);

    ASSERT_EQ(scorer.DetectionReplayResults().size(), 2u);
    // Two units of eleven frames; the frame at 4.1 closes the second one and is not scored.
    EXPECT_EQ(all.size(), 22u);
    EXPECT_FLOAT_EQ(scorer.Accuracy(), MatchEngine::AngleTotalScore(all)->Avg());
    const ReplayResults& first = *scorer.DetectionReplayResults()[0];
    EXPECT_EQ(first.ScoreList.size(), 11u);
    EXPECT_EQ(first.GetCompletionScore(), 100);
    float mean = 0;
    // The scores were collected in order, so the first eleven are those of the first unit.
    for (std::size_t i = 0; i < 11; ++i)
        mean += all[i].Avg() / 11;
    EXPECT_NEAR(first.GetAccuracyScore(), mean, 1e-3);

    // A clone outlives the pooled record and the reference data.
    const std::shared_ptr<ReplayResults> clone = first.Clone();
    // Taken while the record is still there. Clear gives it back to the pool, so `first` must not
    // be read after that; the clone has to answer from its own data.
    const float accuracy = clone->GetAccuracyScore();
    scorer.Clear();
    reference.data.reset();
    EXPECT_FLOAT_EQ(clone->GetAccuracyScore(), accuracy);
    EXPECT_EQ(clone->GetCompletionScore(), 100);
    EXPECT_EQ(clone->StartTime(), 1);
    EXPECT_EQ(clone->EndTime(), 2);
    EXPECT_EQ(scorer.Accuracy(), 0);
    EXPECT_EQ(scorer.DetectionReplayResults().size(), 0u);

    // A record with no frames and no reference gives 0 for both instead of dividing by nothing.
    ReplayResults empty;
    EXPECT_EQ(empty.GetCompletionScore(), 0);
    EXPECT_EQ(empty.GetAccuracyScore(), 0);
}

TEST(Scoring, ClearingARunDeletesTheClipsThatWereNotHandedOn)
{
    QTemporaryDir folder;
    // An empty file will do, since only its existence is checked. It is closed when the lambda
    // returns.
    const auto clip = [&](const QString& name) {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QFile::WriteOnly));
        return file.fileName();
    };
    Reference reference;
    reference.Unit(1, 2).Unit(3, 4);
    // Plays the first unit to its end and stops at 3.5, in the middle of the second, so each run
    // has one finished and one unfinished clip.
    const auto run = [&](bool handOn) {
        Replay scorer;
        scorer.Init(reference.data);
        QStringList paths;
        const QObject listener;
        scorer.OnStartReplay.Add(&listener, [&](ReplayResults& r) {
            // The flag and a counter go into the name, so the files of the two runs do not mix.
            r.RecordVideoPath = clip(QString("clip-%1-%2.mp4").arg(handOn).arg(paths.size()));
            paths << r.RecordVideoPath;
        });
        Feed(scorer, 1, 3.5f, [](float t) { return PoseAt(t, Moving(t)); });
        // Must come before Clear, which deletes the clips the scorer still knows of.
        if (handOn)
            scorer.ForgetClips();
        scorer.Clear();
        return paths;
    };
    const QStringList quit = run(false);
    ASSERT_EQ(quit.size(), 2);
    EXPECT_FALSE(QFile::exists(quit[0]));
    EXPECT_FALSE(QFile::exists(quit[1])) << "the unfinished segment's clip";

    const QStringList handedOn = run(true);
    EXPECT_TRUE(QFile::exists(handedOn[0]));
    // Handing on covers finished segments; the clip of the broken-off one is deleted all the same.
    EXPECT_FALSE(QFile::exists(handedOn[1]));
}
