/*
 * Reads the built catalogue.json and checks that its courses, media files and reference motions
 * are complete. The fixture parses the catalogue afresh for each test, and its helpers turn a
 * media address into a file path and a duration into seconds. The tests walk from the courses to
 * their videos and on to the files that these name, and the last one measures bone angles in the
 * reference motions with the engine's own functions. An unparsable catalogue leaves the list of
 * courses empty, which the minimum count in the first test turns into a failure.
 */
#include "motion/model/EngineDefine.h"
#include "motion/model/EngineUtils.h"
#include "motion/model/TimeStamps.h"
#include "tests/support/Testing.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTime>

namespace {

/// The courses that the build made for the demo, and the folder that holds their media.
class Content : public testing::Test {
protected:
    // The three members are initialised in the order they are declared, and each reads the one
    // before it, so they cannot change places.
    const QDir folder{ExecutablePath("content")};
    const QJsonObject catalogue = QJsonDocument::fromJson(ReadFile(folder.filePath("catalogue.json"))).object();
    const QJsonArray courses = catalogue["courses"].toArray();

    // Strips the eight characters of "@/media/", so "@/media/a.jpg" becomes a.jpg directly inside
    // the content folder. A missing address reads as empty text and fails the check of the prefix.
    QString Media(const QJsonValue& address) const
    {
        const QString text = address.toString();
        EXPECT_TRUE(text.startsWith("@/media/")) << text.toStdString();
        return folder.filePath(text.mid(8));
    }

    // "00:00:15" gives 15000 ms and so 15.0. Text that is no valid time gives 0, which the checks
    // of a length then reject.
    static double Seconds(const QJsonValue& duration)
    {
        return QTime::fromString(duration.toString(), Qt::ISODate).msecsSinceStartOfDay() / 1000.0;
    }
};

TEST_F(Content, OffersEnoughCoursesEachWithItsOwnCoverAndTeacher)
{
    // An assertion rather than an expectation, since the loops below would have nothing to check
    // without courses.
    ASSERT_GE(courses.size(), 14);
    QSet<QByteArray> covers;
    for (const QJsonValue course : courses) {
        SCOPED_TRACE(course["uuid"].toString().toStdString());
        // Covers are told apart by their bytes and not by their names, so one picture saved under
        // two names counts once.
        covers << QCryptographicHash::hash(ReadFile(Media(course["coverFileUrl"])), QCryptographicHash::Sha1);
        EXPECT_TRUE(QFileInfo::exists(Media(course["teacherFileUrl"])));
        EXPECT_FALSE(course["nickName"].toString().isEmpty());
        EXPECT_FALSE(course["courseDesc"].toObject()["en"].toString().isEmpty());
        EXPECT_FALSE(course["courseDesc"].toObject()["zh"].toString().isEmpty());
        EXPECT_FALSE(course["labels"].toArray().isEmpty());
        EXPECT_FALSE(course["videos"].toArray().isEmpty());
    }
    // With 14 courses of which two share a picture the set holds 13 digests, and the sizes differ.
    EXPECT_EQ(covers.size(), courses.size());
    for (const char* section : {"areas", "labels", "banners", "hotWords", "coupons"})
        EXPECT_FALSE(catalogue[section].toArray().isEmpty()) << section;
    for (const QJsonValue banner : catalogue["banners"].toArray())
        EXPECT_TRUE(QFileInfo::exists(Media(banner["picUrl"])));
}

TEST_F(Content, StartsWithAFreeFifteenSecondCourseInAllThreeModesAndShowsEveryAccess)
{
    const QJsonObject first = courses[0].toObject();
    // A course that leaves out its access counts as free, here and in the set of accesses below.
    EXPECT_EQ(first["access"].toString("free"), "free");
    const QJsonObject video = first["videos"][0].toObject();
    // Anything from 14 to 16 seconds will do, as encoded lengths need not be whole.
    EXPECT_NEAR(Seconds(video["duration"]), 15, 1);
    // The type is read as text in which each character stands for a mode, so the order of the
    // three does not matter.
    for (const QChar mode : QString("012"))
        EXPECT_TRUE(video["videoType"].toString().contains(mode)) << mode.toLatin1();
    QSet<QString> accesses;
    for (const QJsonValue course : courses)
        accesses << course["access"].toString("free");
    // Comparing whole sets fails on an access that no course has and also on one outside these
    // four.
    EXPECT_EQ(accesses, (QSet<QString>{"free", "member", "purchase", "redeem"}));
    // A redeem course can be unlocked by one of the coupons.
    for (const QJsonValue course : courses) {
        if (course["access"] == "redeem") {
            EXPECT_TRUE(std::ranges::any_of(catalogue["coupons"].toArray(), [&](const QJsonValue& coupon) {
                return coupon["courseUuid"] == course["uuid"];
            })) << course["uuid"].toString().toStdString();
        }
    }
}

TEST_F(Content, EveryVideoComesInTwoSizesWithATeachingClipAndReferenceMotion)
{
    for (const QJsonValue course : courses) {
        for (const QJsonValue video : course["videos"].toArray()) {
            SCOPED_TRACE(video["uuid"].toString().toStdString());
            const QJsonObject urls = video["urls"].toObject();
            // A file that does not exist has size 0, so the lower bound on the size covers
            // existence too.
            EXPECT_TRUE(QFileInfo(Media(urls["url1280"])).size() > 100'000);
            EXPECT_TRUE(QFileInfo(Media(urls["url854"])).size() > 100'000);
            // A failure here ends the whole test, so the videos after this one go unchecked in
            // that run.
            ASSERT_FALSE(video["videoResolveTeachingList"].toArray().isEmpty());
            EXPECT_TRUE(QFileInfo::exists(Media(video["videoResolveTeachingList"][0]["fileUrl"])));
            // The reference is a plain path below the content folder and not an "@/media/"
            // address, so it does not pass through Media().
            EXPECT_TRUE(QFileInfo::exists(folder.filePath(video["reference"].toString())));
        }
    }
}

TEST_F(Content, EveryVideoHasAnARVersionOfItsOwn)
{
    for (const QJsonValue course : courses) {
        for (const QJsonValue video : course["videos"].toArray()) {
            SCOPED_TRACE(video["uuid"].toString().toStdString());
            const QJsonObject ar = video["arUrls"].toObject();
            const QString path = Media(ar["url854"]);
            EXPECT_TRUE(QFileInfo(path).size() > 100'000);
            EXPECT_NE(path, Media(video["urls"]["url854"])) << "the cut-out coach, not the course video";
        }
    }
}

/// Each routine's reference: a pose every 100 ms through each unit, all ten bones moving in every segment, and a still
/// second at the end.
TEST_F(Content, RoutinesMoveEveryBoneInEverySegmentAndEndOutsideThem)
{
    // Videos may share a reference, so it is checked once per name, against the length of the last
    // video that uses it.
    QMap<QString, double> references;
    for (const QJsonValue course : courses) {
        for (const QJsonValue video : course["videos"].toArray())
            references[video["reference"].toString()] = Seconds(video["duration"]);
    }
    ASSERT_GE(references.size(), 4);
    for (const auto [name, length] : references.asKeyValueRange()) {
        SCOPED_TRACE(name.toStdString());
        if (!name.startsWith("quick-start")) {
            EXPECT_GE(length, 30);
            EXPECT_LE(length, 60);
        }
        const QJsonObject reference = QJsonDocument::fromJson(ReadFile(folder.filePath(name))).object();
        const QJsonArray blocks = reference["detectBlockRediss"].toArray();
        ASSERT_FALSE(blocks.isEmpty());
        // Both start at the opposite edge, so the first frame sets them: after a first x of 300
        // both are 300. They live outside the loop over the segments and so span the whole
        // routine.
        float left = 640, right = 0;
        for (const QJsonValue block : blocks) {
            const float start = Korvato::EngineUtils::CvtTime2Float(block["breakPoint"]["startTime"].toString());
            const float end = Korvato::EngineUtils::CvtTime2Float(block["breakPoint"]["endTime"].toString());
            EXPECT_LE(end, length - 1) << "a second outside any segment at the end";
            std::vector<Korvato::BoneAngles> angles;
            for (const QJsonValue unit : block["replays"].toArray()) {
                const QJsonObject frames = unit["ssiModel"].toObject();
                const double span = unit["endTime"].toDouble() - unit["startTime"].toDouble();
                // Both ends of a unit have a frame: 2.0 to 5.0 s makes 30 steps and 31 frames.
                // Rounding is needed because a difference such as 3.3 - 1.1 falls just short of
                // 2.2.
                EXPECT_EQ(frames.size(), std::lround(span * 10) + 1) << "one a 100 ms";
                // The frames come in the order of their keys as text, which is harmless as only
                // extremes are taken from them.
                for (const QJsonValue frame : frames) {
                    std::vector<std::array<float, 3>> rows;
                    for (const QJsonValue row : frame["keypoints"].toArray())
                        rows.push_back({float(row[0].toDouble()), float(row[1].toDouble()), float(row[2].toDouble())});
                    angles.push_back(Korvato::EngineUtils::GetBonesAngle(rows));
                    left = std::min(left, float(frame["gravity"][0].toDouble()));
                    right = std::max(right, float(frame["gravity"][0].toDouble()));
                }
            }
            ASSERT_FALSE(angles.empty()) << "the segment from " << start;
            for (size_t bone = 0; bone < Korvato::EngineDefine::FullBodyBones.size(); ++bone) {
                // The limits lie outside the range of an angle, so the first frame sets both. A
                // bone that no frame has keeps them and gives -1 - 361 = -362, which fails the
                // check below.
                float low = 361, high = -1;
                for (const Korvato::BoneAngles& frame : angles) {
                    if (frame.size() > bone) {
                        low = std::min(low, frame[bone].Angle);
                        high = std::max(high, frame[bone].Angle);
                    }
                }
                EXPECT_GE(high - low, 2) << "bone " << bone << " in the segment from " << start;
            }
        }
        // The frames are in pixels of a 640 by 480 picture.
        if (name.startsWith("warm-up")) {
            // Two hundredths of the width are 12.8 pixels between the leftmost and the rightmost
            // frame.
            EXPECT_LT((right - left) / 640, 0.02) << "the hips stay about in place";
        }
    }
}

} // namespace
