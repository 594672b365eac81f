#include "motion/model/EngineDefine.h"
#include "motion/model/SSIData.h"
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
    const QDir folder{ExecutablePath("content")};
    const QJsonObject catalogue = QJsonDocument::fromJson(ReadFile(folder.filePath("catalogue.json"))).object();
    const QJsonArray courses = catalogue["courses"].toArray();

    QString Media(const QJsonValue& address) const
    {
        const QString text = address.toString();
        EXPECT_TRUE(text.startsWith("@/media/")) << text.toStdString();
        return folder.filePath(text.mid(8));
    }

    static double Seconds(const QJsonValue& duration)
    {
        return QTime::fromString(duration.toString(), Qt::ISODate).msecsSinceStartOfDay() / 1000.0;
    }
};

TEST_F(Content, OffersEnoughCoursesEachWithItsOwnCoverAndTeacher)
{
    ASSERT_GE(courses.size(), 14);
    QSet<QByteArray> covers;
    for (const QJsonValue course : courses) {
        SCOPED_TRACE(course["uuid"].toString().toStdString());
        covers << QCryptographicHash::hash(ReadFile(Media(course["coverFileUrl"])), QCryptographicHash::Sha1);
        EXPECT_TRUE(QFileInfo::exists(Media(course["teacherFileUrl"])));
        EXPECT_FALSE(course["nickName"].toString().isEmpty());
        EXPECT_FALSE(course["courseDesc"].toObject()["en"].toString().isEmpty());
        EXPECT_FALSE(course["courseDesc"].toObject()["zh"].toString().isEmpty());
        EXPECT_FALSE(course["labels"].toArray().isEmpty());
        EXPECT_FALSE(course["videos"].toArray().isEmpty());
    }
    EXPECT_EQ(covers.size(), courses.size());
    for (const char* section : {"areas", "labels", "banners", "hotWords", "coupons"})
        EXPECT_FALSE(catalogue[section].toArray().isEmpty()) << section;
    for (const QJsonValue banner : catalogue["banners"].toArray())
        EXPECT_TRUE(QFileInfo::exists(Media(banner["picUrl"])));
}

TEST_F(Content, StartsWithAFreeFifteenSecondCourseInAllThreeModesAndShowsEveryAccess)
{
    const QJsonObject first = courses[0].toObject();
    EXPECT_EQ(first["access"].toString("free"), "free");
    const QJsonObject video = first["videos"][0].toObject();
    EXPECT_NEAR(Seconds(video["duration"]), 15, 1);
    for (const QChar mode : QString("012"))
        EXPECT_TRUE(video["videoType"].toString().contains(mode)) << mode.toLatin1();
    QSet<QString> accesses;
    for (const QJsonValue course : courses)
        accesses << course["access"].toString("free");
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
            EXPECT_TRUE(QFileInfo(Media(urls["url1280"])).size() > 100'000);
            EXPECT_TRUE(QFileInfo(Media(urls["url854"])).size() > 100'000);
            ASSERT_FALSE(video["videoResolveTeachingList"].toArray().isEmpty());
            EXPECT_TRUE(QFileInfo::exists(Media(video["videoResolveTeachingList"][0]["fileUrl"])));
            EXPECT_TRUE(QFileInfo::exists(folder.filePath(video["reference"].toString())));
        }
    }
}

/// Each routine's reference: a pose every 100 ms, all ten bones moving in every segment, and a still second at the end.
TEST_F(Content, RoutinesMoveEveryBoneInEverySegmentAndEndOutsideThem)
{
    QSet<QString> references;
    for (const QJsonValue course : courses) {
        for (const QJsonValue video : course["videos"].toArray())
            references << video["reference"].toString();
    }
    ASSERT_GE(references.size(), 4);
    for (const QString& name : references) {
        SCOPED_TRACE(name.toStdString());
        const QJsonObject reference = QJsonDocument::fromJson(ReadFile(folder.filePath(name))).object();
        const Korvato::SSIData frames = Korvato::SSIData::CreateSSIData(reference["ssi"].toString().toUtf8());
        ASSERT_FALSE(frames.Data.empty());
        const double length = Korvato::EngineUtils::CvtTime2Float(frames.Data.rbegin()->first);
        EXPECT_EQ(frames.Data.size(), size_t(std::lround(length * 10)) + 1) << "one a 100 ms";
        if (!name.startsWith("quick-start")) {
            EXPECT_GE(length, 30);
            EXPECT_LE(length, 60);
        }
        const QJsonArray blocks = reference["detectBlockRediss"].toArray();
        ASSERT_FALSE(blocks.isEmpty());
        for (const QJsonValue block : blocks) {
            const float start = Korvato::EngineUtils::CvtTime2Float(block["breakPoint"]["startTime"].toString());
            const float end = Korvato::EngineUtils::CvtTime2Float(block["breakPoint"]["endTime"].toString());
            EXPECT_LE(end, length - 1) << "a second outside any segment at the end";
            for (size_t bone = 0; bone < Korvato::EngineDefine::FullBodyBones.size(); ++bone) {
                float low = 361, high = -1;
                for (const auto& [stamp, frame] : frames.Data) {
                    const float time = Korvato::EngineUtils::CvtTime2Float(stamp);
                    if (time >= start && time < end && frame.angle.size() > bone) {
                        low = std::min(low, frame.angle[bone].Angle);
                        high = std::max(high, frame.angle[bone].Angle);
                    }
                }
                EXPECT_GE(high - low, 2) << "bone " << bone << " in the segment from " << start;
            }
        }
        if (name.startsWith("warm-up")) {
            float left = 1, right = 0;
            for (const auto& [stamp, frame] : frames.Data) {
                left = std::min(left, frame.gravity.x());
                right = std::max(right, frame.gravity.x());
            }
            EXPECT_LT(right - left, 0.02) << "the hips stay about in place";
        }
    }
}

} // namespace
