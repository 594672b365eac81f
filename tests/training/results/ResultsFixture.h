/*
 * Provides the finished run that the results tests work on. Segments builds a list of scored
 * segments, with small files in a temporary folder in place of real clips. ResultsApp starts the
 * application against a test backend, signs a user in and puts a course, a play log and heart data
 * into the data nodes. Its constructor does this in a fixed order, and a test can call StoreRun
 * again to replace the run.
 */
#pragma once

#include "backend/records/CourseRecords.h"
#include "motion/model/DetectRedis.h"
#include "motion/model/TKorvatoUserVideoPlayLog.h"
#include "motion/model/TimeStamps.h"
#include "shell/data/DataNodeVariables.h"
#include "tests/support/SteppedTraining.h"
#include "tests/support/TestBackend.h"
#include "training/heart/D06_HeartData.h"
#include "training/scoring/SegmentResults.h"

#include <QDir>
#include <QTemporaryDir>

/// Segments of a run as the motion-sensing form hands them on: clones, which outlive the reference data.
class Segments {
public:
    /// A segment from `start` to `start` + 5 s of ten reference frames, `scored` of them scored at `accuracy`.
    Segments& Add(float accuracy, int scored = 10, QString clip = "<file>")
    {
        VideoReplayUnitRedis unit;
        // Segments start at 2, 7.5, 13 and so on, which leaves half a second between the end of
        // one and the start of the next.
        unit.startTime = 5.5f * float(m_list.size()) + 2;
        unit.endTime = unit.startTime + 5;
        // The reference frames are keyed by their time as text, 0.1 s apart, so the first segment
        // has them from 2.0 to 2.9.
        for (int frame = 0; frame < 10; ++frame)
            unit.ssiModel.Insert(Korvato::EngineUtils::CvtTime2String(unit.startTime + 0.1f * float(frame)), {});
        Korvato::ReplayResults segment;
        // Points at a local variable, so the segment itself must not be kept; the clone added to
        // the list below is what outlives this call.
        segment.ReplayUnitRedis = &unit;
        for (int frame = 0; frame < scored; ++frame) {
            // Only the number of entries varies here: the share of the segment that was scored is
            // this count against the ten reference frames.
            segment.ReplayFrames.emplace(QString::number(frame), std::make_shared<Korvato::ReplayScore>());
            segment.ScoreList.push_back(accuracy);
        }
        // The default is a marker that asks for a real file, named by position: clip0.mp4,
        // clip1.mp4. Other text is stored unchanged with no file written, and an empty one means
        // no clip.
        if (clip == "<file>") {
            clip = m_folder.filePath(QString("clip%1.mp4").arg(m_list.size()));
            WriteFile(clip, "clip " + QByteArray::number(m_list.size()));
        }
        segment.RecordVideoPath = clip;
        m_list.push_back(segment.Clone());
        return *this;
    }

    const Korvato::ReplayResultsList& List() const { return m_list; }
    // Reads the folder anew on each call, so it shows which clip files still exist.
    QStringList Files() const { return QDir(m_folder.path()).entryList(QDir::Files); }

private:
    // The folder and the clips in it are deleted together with this object, so the paths in the
    // list are of use only while it lives.
    QTemporaryDir m_folder;
    Korvato::ReplayResultsList m_list;
};

/// A signed-in app with a course of `videoTypes` at the first video and a finished run in the data nodes.
class ResultsApp : public SteppedTraining {
protected:
    ResultsApp()
    {
        // The address must be set before Restart, so that the application comes up talking to the
        // test backend. The backend is a member and therefore already exists when this body runs.
        settings.KorvatoWebApiAddrSetting.Addrs = {{.ServeAddress = backend.HttpAddress()}};
        Restart();
        LoadSceneWith("");
        SignInTestUser();
        StoreRun({"1", "1"}, 0);
    }

    // Makes one video for each entry of `videoTypes`, with ids counted from 1, while `index`
    // counts from 0. The index is stored unchecked, so the caller must keep it within the list.
    static void StoreRun(const QStringList& videoTypes, int index)
    {
        CourseDetailsInfo course;
        course.courseInfo.uuid = "first-steps";
        for (qsizetype i = 0; i < videoTypes.size(); ++i)
            course.videoList.push_back({.uuid = "first-steps-" + QString::number(i + 1),
                                        .videoName = "Warm-up " + QString::number(i + 1),
                                        .videoType = videoTypes[i]});
        VarCourseDetailsInfo::Set(course);
        VarVideoIndex::Set(index);
        // The video id here matches none of the course's videos, so a test can tell whether a
        // value was taken from the log or from the course.
        VarTKorvatoUserVideoPlayLog::Set(TKorvatoUserVideoPlayLog{.videoUuid = "a-video-trained-only-here",
                                                                  .courseUuid = "first-steps",
                                                                  .playStyle = "1",
                                                                  .playTime = 605,
                                                                  .deviceCode = "deviceCode",
                                                                  .calorieScore = 95,
                                                                  .difficultyScore = 70,
                                                                  .accuracyScore = 66,
                                                                  .calorieVideo = 95,
                                                                  .calorieDevice = 95,
                                                                  .totalScore = 83,
                                                                  .isComplete = "1",
                                                                  .amountExercise = "0.7",
                                                                  .accuracyMap = "{}"});
        // The rates have fractions that tell cutting from rounding: 135.9 becomes 135 or 136, and
        // 90.6 becomes 90 or 91.
        VarD06_HeartData::Set(D06_HeartData{.ExerciseIntensityInterval1 = 1.5f,
                                            .ExerciseIntensityInterval2 = 2.25f,
                                            .ExerciseIntensityInterval3 = 0,
                                            .ExerciseIntensityInterval4 = 4,
                                            .ExerciseIntensityInterval5 = 0.1f,
                                            .ExerciseHeartRateCurve = {72, 80.5f, 131},
                                            .MaxHeartRatePercentage = 0.75f,
                                            .AvgHeartRatePercentage = 0.5f,
                                            .MaxHeartRate = 135.9f,
                                            .AvgHeartRate = 90.6f});
    }

    TestBackend backend{{"--catalogue", ExecutablePath("content/catalogue.json")}};
};
