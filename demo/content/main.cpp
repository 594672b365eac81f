// korvato-content CHOREOGRAPHY_FOLDER OUTPUT_FOLDER: makes the demo's courses from the small files that describe them.
// korvato-content --poses FOLDER: draws the poses that the app's hands-free holds wait for (src/training/poses/).
// korvato-content --sounds FOLDER: synthesises the games' sound effects (src/games/kit/sounds/).
// korvato-content --wall FOLDER: makes the rhythm wall game's content: its sheet music, walls, rating pictures, its
// piece of music and its effects.
// korvato-content --devscenes FOLDER: makes the developers' scenes' content: the pose tools' stored poses and
// reference clip, and the video scene's clip, one video in four resolutions.
// The routines become coach videos in two sizes with a beat, teaching clips and reference motion every 100 ms; the
// courses get covers, and the catalogue that the stand-in backend serves is written beside them, with a year of the
// demo user's earlier training (history.json).

#include "DevScenesContent.h"
#include "History.h"
#include "SoundEffects.h"
#include "VideoWriter.h"
#include "WallContent.h"
#include "WallMusic.h"
#include "demo/figure/FigurePainter.h"
#include "motion/model/CatchEngine.h"
#include "motion/model/EngineUtils.h"
#include "motion/model/TimeStamps.h"
#include "platform/engine/Json.h"
#include "platform/engine/Log.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QtMath>

extern "C" {
#include <libavutil/log.h>
}

#include <thread>

namespace {

constexpr int FramesPerSecond = 25;
constexpr QSize Large{1280, 720};
constexpr QSize Small{854, 480};
/// The AR version: the coach upright, 640 by 720, and its matte beside it.
constexpr QSize ARFrame{1280, 720};
constexpr double TeachingSeconds = 8;
/// The home-page area of the hot courses, which the search page lists.
const QString HotCourseArea = QStringLiteral("7");
/// The same history at every build.
constexpr unsigned HistorySeed = 20240917;

struct Routine {
    QString uuid;
    QJsonObject name;
    double bpm = 100;
    double seconds = 30;
    QList<std::pair<double, double>> segments; ///< Seconds in which the motion counts.
    QList<Stance> steps;                       ///< One a beat, in a loop.
    double travel = 0;                         ///< Sideways, as a share of the height, back and forth over two beats.

    /// Still at both ends; in motion inside a segment, each limb also swaying a little so that every bone moves.
    Stance At(double time) const
    {
        const double beat = 60.0 / bpm;
        const bool moving = std::ranges::any_of(segments, [&](auto& s) { return time >= s.first && time < s.second; });
        if (!moving || steps.isEmpty())
            return steps.value(0);
        const double position = time / beat;
        const int index = int(position);
        const double share = 0.5 - 0.5 * std::cos((position - index) * M_PI);
        Stance stance = steps[index % steps.size()].Toward(steps[(index + 1) % steps.size()], share);
        const double sway = std::sin(time * 2 * M_PI / (beat * 2));
        for (Stance::Limb* limb : {&stance.leftArm, &stance.rightArm, &stance.leftLeg, &stance.rightLeg}) {
            limb->upper += 6 * sway;
            limb->lower += 8 * sway;
        }
        stance.lean += 3 * sway;
        stance.shift += travel * sway;
        return stance;
    }
};

Stance ReadStance(const QJsonValue& value)
{
    if (value.isString()) {
        if (const std::optional<Stance> named = Stance::Named(value.toString()))
            return *named;
        throw Error("No stance named " + value.toString());
    }
    const QJsonObject object = value.toObject();
    Stance stance = ReadStance(object["base"].toString("stand"));
    const auto limb = [&](const char* name, Stance::Limb& target) {
        if (const QJsonArray angles = object[name].toArray(); angles.size() == 2)
            target = {angles[0].toDouble(), angles[1].toDouble()};
    };
    limb("leftArm", stance.leftArm);
    limb("rightArm", stance.rightArm);
    limb("leftLeg", stance.leftLeg);
    limb("rightLeg", stance.rightLeg);
    stance.lean = object["lean"].toDouble(stance.lean);
    stance.lift = object["lift"].toDouble(stance.lift);
    return stance;
}

QJsonObject ReadObject(const QString& path)
{
    QFile file(path);
    if (!file.open(QFile::ReadOnly))
        throw Error("Cannot read " + path);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (!document.isObject())
        throw Error(path + ": " + error.errorString());
    return document.object();
}

void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QFile::WriteOnly) || file.write(bytes) != bytes.size())
        throw Error("Cannot write " + path);
}

Routine ReadRoutine(const QString& path)
{
    const QJsonObject object = ReadObject(path);
    Routine routine{object["uuid"].toString(), object["name"].toObject(), object["bpm"].toDouble(100),
                    object["seconds"].toDouble(30)};
    for (const QJsonValue segment : object["segments"].toArray())
        routine.segments.append({segment[0].toDouble(), segment[1].toDouble()});
    for (const QJsonValue step : object["steps"].toArray())
        routine.steps << ReadStance(step);
    routine.travel = object["travel"].toDouble();
    return routine;
}

const Room& Studio()
{
    static const Room room = Room::Studio();
    return room;
}

QImage Picture(QSize size, const Stance& stance, double figureShare)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF floor = PaintRoom(painter, QRectF(QPointF(), size), Studio());
    const Joints joints = stance.Place(floor, size.height() * figureShare);
    PaintShadow(painter, joints, floor.y());
    PaintFigure(painter, joints, Outfit::Coach());
    return image;
}

/// The AR version's frame: on the left the coach alone on black, on the right its matte, white where the coach is,
/// so that the player cuts the coach out with its own edge and no trace of a background.
QImage ARPicture(QSize half, const Stance& stance, double figureShare)
{
    QImage figure(half, QImage::Format_ARGB32_Premultiplied);
    figure.fill(Qt::transparent);
    {
        QPainter painter(&figure);
        painter.setRenderHint(QPainter::Antialiasing);
        const Joints joints = stance.Place({half.width() / 2.0, half.height() * 0.95}, half.height() * figureShare);
        PaintFigure(painter, joints, Outfit::Coach());
    }
    QImage frame(half.width() * 2, half.height(), QImage::Format_RGB32);
    frame.fill(Qt::black);
    QPainter painter(&frame);
    painter.drawImage(0, 0, figure);
    const QImage alpha = figure.convertToFormat(QImage::Format_Alpha8);
    QImage matte(half, QImage::Format_Grayscale8);
    for (int y = 0; y < half.height(); ++y)
        std::copy_n(alpha.constScanLine(y), half.width(), matte.scanLine(y));
    painter.drawImage(half.width(), 0, matte);
    return frame;
}

/// A click on every beat, a lower one on the first of four.
std::vector<float> Beat(double from, double to, double bpm)
{
    const int first = int(from * VideoWriter::SampleRate), last = int(to * VideoWriter::SampleRate);
    std::vector<float> samples(size_t(std::max(0, last - first)));
    const double beat = 60.0 / bpm;
    for (int i = first; i < last; ++i) {
        const double time = double(i) / VideoWriter::SampleRate;
        const int number = int(time / beat);
        const double since = time - number * beat;
        const double pitch = number % 4 == 0 ? 880 : 1320;
        samples[size_t(i - first)] = float(0.4 * std::exp(-since * 40) * std::sin(2 * M_PI * pitch * since));
    }
    return samples;
}

/// Scoring units of at most this length, a frame apart, so that a long segment pops up a score every few seconds and
/// records several clips.
constexpr double UnitSeconds = 5;
/// The camera picture in which the reference motion is measured, and the coach's place and size in it.
constexpr QSizeF ReferencePicture{640, 480};

/// The spans of a segment's units, both ends included.
QList<std::pair<double, double>> Units(double start, double end)
{
    QList<std::pair<double, double>> units;
    for (double from = start; from < end - 1e-6; from += UnitSeconds + 0.1) {
        double to = std::min(from + UnitSeconds, end);
        // A short rest joins the unit before it.
        if (end - to < UnitSeconds / 2 && to < end)
            to = end;
        units.append({from, to});
        if (to >= end)
            break;
    }
    return units;
}

/// The coach's reference motion as the backend sends it: for each segment a block whose feedback and replay units
/// share their spans, with a reference frame every 100 ms in pixels of the camera picture.
QJsonObject Reference(const Routine& routine)
{
    const auto frameAt = [&](double time) {
        const Joints joints = routine.At(time).Place({ReferencePicture.width() / 2, ReferencePicture.height() * 0.92},
                                                     ReferencePicture.height() * 0.8);
        QJsonArray rows;
        for (const QPointF& joint : joints)
            rows << QJsonArray{qRound(joint.x() * 10) / 10.0, qRound(joint.y() * 10) / 10.0, 1};
        const QPointF hips = (joints[Korvato::KeyPointIndex::LeftHip] + joints[Korvato::KeyPointIndex::RightHip]) / 2;
        return QJsonObject{{"keypoints", rows}, {"gravity", QJsonArray{hips.x(), hips.y()}}};
    };
    QJsonArray blocks;
    int unitId = 0;
    for (const auto& [start, end] : routine.segments) {
        QJsonArray feedbacks, replays;
        for (const auto& [from, to] : Units(start, end)) {
            ++unitId;
            QJsonObject frames;
            for (int step = qRound(from * 10); step <= qRound(to * 10); ++step)
                frames[Korvato::EngineUtils::CvtTime2String(float(step / 10.0))] = frameAt(step / 10.0);
            const QJsonObject times{{"unitId", unitId}, {"startTime", from}, {"endTime", to}};
            feedbacks << times;
            QJsonObject replay = times;
            replay["blockId"] = QString::number(blocks.size() + 1);
            replay["ssiModel"] = frames;
            replays << replay;
        }
        const QJsonObject breakPoint{{"startTime", Korvato::EngineUtils::CvtTime2String(float(start))},
                                     {"endTime", Korvato::EngineUtils::CvtTime2String(float(end))},
                                     {"interval", 100},
                                     {"index", blocks.size()},
                                     {"duration", qint64((end - start) * 1000)}};
        blocks << QJsonObject{
            {"sortNo", blocks.size() + 1}, {"blockId", blocks.size() + 1}, {"blockMode", 1},
            {"feedbacks", feedbacks},      {"replays", replays},           {"breakPoint", breakPoint}};
    }
    return {{"detectBlockRediss", blocks}, {"rateAngle", 70}, {"rateWeight", 30}, {"intensityRate", 1}};
}

void MakeRoutine(const Routine& routine, const QString& folder)
{
    VideoWriter large(folder + routine.uuid + "-1280.mp4", Large, FramesPerSecond, true);
    VideoWriter small(folder + routine.uuid + "-854.mp4", Small, FramesPerSecond, true);
    VideoWriter teaching(folder + routine.uuid + "-teaching.mp4", Small, FramesPerSecond, false);
    VideoWriter ar(folder + routine.uuid + "-ar.mp4", ARFrame, FramesPerSecond, true);
    const int frames = int(routine.seconds * FramesPerSecond);
    for (int frame = 0; frame < frames; ++frame) {
        const double time = double(frame) / FramesPerSecond;
        const QImage picture = Picture(Large, routine.At(time), 0.8);
        large.AddFrame(picture);
        small.AddFrame(picture);
        ar.AddFrame(ARPicture(QSize(ARFrame.width() / 2, ARFrame.height()), routine.At(time), 0.9));
        // The teaching clip shows the first moves, slowed to half speed.
        if (time < TeachingSeconds)
            teaching.AddFrame(Picture(Small, routine.At(routine.segments.value(0).first + time / 2), 0.8));
        const std::vector<float> sound = Beat(time, time + 1.0 / FramesPerSecond, routine.bpm);
        large.AddSound(sound);
        small.AddSound(sound);
        ar.AddSound(sound);
    }
    large.Finish();
    small.Finish();
    teaching.Finish();
    ar.Finish();
    WriteBytes(folder + routine.uuid + "-reference.json",
               QJsonDocument(Reference(routine)).toJson(QJsonDocument::Compact));
}

QString Clock(double seconds)
{
    const int whole = qRound(seconds);
    return QString("%1:%2:%3")
        .arg(whole / 3600, 2, 10, QChar('0'))
        .arg(whole / 60 % 60, 2, 10, QChar('0'))
        .arg(whole % 60, 2, 10, QChar('0'));
}

/// A cover: the coach in the course's stance, in the course's colour.
void MakeCover(const QString& path, QSize size, const Stance& stance, const QColor& tint, double figureShare)
{
    QImage image = Picture(size, stance, figureShare);
    QPainter painter(&image);
    QLinearGradient shade(0, 0, size.width(), size.height());
    QColor start = tint, end = tint;
    start.setAlpha(150);
    end.setAlpha(30);
    shade.setColorAt(0, start);
    shade.setColorAt(1, end);
    painter.fillRect(image.rect(), shade);
    painter.end();
    if (!image.save(path))
        throw Error("Cannot write " + path);
}

/// The poses that the app waits for, each as the pose file of a hold and as a picture that shows the user what to do.
/// The picture is a mirror image, as the user sees the camera picture.
void MakeHoldPoses(const QString& folder)
{
    for (const char* name : {"goalpost", "arms-up", "hands-on-hips", "right-arm-out", "left-arm-out", "left-hand-up"}) {
        const Stance stance = *Stance::Named(name);
        const Joints joints = stance.Place({ReferencePicture.width() / 2, ReferencePicture.height() * 0.92},
                                           ReferencePicture.height() * 0.8);
        Korvato::KeyPoints points;
        for (const QPointF& joint : joints)
            points.push_back({QVector3D(float(joint.x() / ReferencePicture.width()),
                                        float(joint.y() / ReferencePicture.height()), 0),
                              1});
        WriteBytes(folder + name + ".json", Json::ToText(*Korvato::CatchEngine::GetPhotoSSI(points, 0.f)));

        QImage picture(QSize(480, 480), QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        PaintFigure(painter, stance.Mirrored().Place({240, 456}, 400), Outfit::Performer());
        painter.end();
        if (!picture.save(folder + name + ".png"))
            throw Error("Cannot write " + folder + name + ".png");
    }
}

/// The developers' video test: the coach doing jumping jacks for 8 s, with the picture's size and the time written
/// on it, so that a switch of resolution shows where it lands.
void MakeTestVideo(const QString& folder)
{
    constexpr int Seconds = 8;
    const Stance stand = *Stance::Named("stand");
    const Stance star = *Stance::Named("star");
    for (const QSize size : {QSize(640, 360), QSize(854, 480), QSize(1280, 720), QSize(1920, 1080)}) {
        VideoWriter clip(folder + QString("TestVideo-%1.mp4").arg(size.height()), size, FramesPerSecond, false);
        for (int frame = 0; frame < Seconds * FramesPerSecond; ++frame) {
            const double time = double(frame) / FramesPerSecond;
            QImage picture = Picture(size, stand.Toward(star, 0.5 - 0.5 * std::cos(time * 2 * M_PI)), 0.8);
            QPainter painter(&picture);
            painter.setRenderHint(QPainter::Antialiasing);
            QFont font = painter.font();
            font.setPixelSize(size.height() / 14);
            font.setBold(true);
            painter.setFont(font);
            // On a dark label in the lower left corner, clear of the room's window.
            const QString label = QString("%1p  %2 s").arg(size.height()).arg(time, 0, 'f', 1);
            const int margin = size.height() / 24;
            QRectF box = painter.fontMetrics().boundingRect(label).adjusted(-margin, -margin / 2, margin, margin / 2);
            box.moveBottomLeft(QPointF(margin, size.height() - margin));
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(0, 0, 0, 160));
            painter.drawRoundedRect(box, margin, margin);
            painter.setPen(Qt::white);
            painter.drawText(box, Qt::AlignCenter, label);
            painter.end();
            clip.AddFrame(picture);
        }
        clip.Finish();
    }
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    av_log_set_level(AV_LOG_ERROR);
    try {
        const QStringList arguments = application.arguments();
        if (arguments.size() == 3 && arguments[1] == "--poses") {
            QDir().mkpath(arguments[2]);
            MakeHoldPoses(QDir(arguments[2]).absolutePath() + '/');
            return 0;
        }
        if (arguments.size() == 3 && arguments[1] == "--wall") {
            WallContent::Write(arguments[2]);
            WallMusic::Write(arguments[2]);
            return 0;
        }
        if (arguments.size() == 3 && arguments[1] == "--devscenes") {
            DevScenesContent::Write(arguments[2]);
            MakeTestVideo(QDir(arguments[2]).absolutePath() + '/');
            return 0;
        }
        if (arguments.size() == 3 && arguments[1] == "--sounds") {
            MakeGameSounds(arguments[2]);
            return 0;
        }
        if (arguments.size() != 3)
            throw Error(
                "Usage: korvato-content CHOREOGRAPHY_FOLDER OUTPUT_FOLDER, korvato-content --poses FOLDER, or "
                "korvato-content --sounds FOLDER, or korvato-content --wall FOLDER, or korvato-content --devscenes "
                "FOLDER");
        const QDir source(arguments[1]);
        const QString folder = QDir(arguments[2]).absolutePath() + '/';
        QDir().mkpath(folder);

        std::map<QString, Routine> routines;
        for (const QFileInfo& file : source.entryInfoList({"*.json"}, QDir::Files, QDir::Name)) {
            if (file.fileName() != "courses.json") {
                Routine routine = ReadRoutine(file.filePath());
                routines.emplace(routine.uuid, std::move(routine));
            }
        }
        QList<const Routine*> work;
        for (const auto& [uuid, routine] : routines)
            work << &routine;
        // A routine to a thread: encoding is most of the time.
        std::vector<std::string> failures(size_t(work.size()));
        {
            std::vector<std::jthread> threads;
            for (qsizetype i = 0; i < work.size(); ++i) {
                threads.emplace_back([&, i] {
                    try {
                        MakeRoutine(*work[i], folder);
                    } catch (const std::exception& error) {
                        failures[size_t(i)] = error.what();
                    }
                });
            }
        }
        for (const std::string& failure : failures) {
            if (!failure.empty())
                throw Error(QString::fromStdString(failure));
        }

        QJsonObject catalogue = ReadObject(source.filePath("courses.json"));
        // From the courses as written, whose videos still name their routines.
        QMap<QString, double> lengths;
        for (const auto& [uuid, routine] : routines)
            lengths.insert(uuid, routine.seconds);
        const QJsonObject history{{"demoHistory", MakeHistory(catalogue["courses"].toArray(), lengths, HistorySeed)}};
        WriteBytes(folder + "history.json", QJsonDocument(history).toJson(QJsonDocument::Compact));
        // A label group holds the courses that carry any of its labels; the hot courses are a home-page area of
        // their own, which no row of the home page shows.
        const QJsonArray groups = catalogue["labelGroups"].toArray();
        const QJsonArray hot = catalogue["hotCourses"].toArray();
        QJsonArray courses;
        for (const QJsonValue value : catalogue["courses"].toArray()) {
            QJsonObject course = value.toObject();
            const QString uuid = course["uuid"].toString();
            QJsonArray memberOf;
            for (const QJsonValue group : groups) {
                const QJsonArray labels = group["labels"].toArray();
                for (const QJsonValue label : course["labels"].toArray()) {
                    if (labels.contains(label)) {
                        memberOf << group["uuid"];
                        break;
                    }
                }
            }
            course["labelGroups"] = memberOf;
            if (hot.contains(uuid)) {
                QJsonArray areas = course["areas"].toArray();
                areas << HotCourseArea;
                course["areas"] = areas;
            }
            const QColor tint(course["tint"].toString("#3F7FE0"));
            Stance pose = ReadStance(course["pose"].toString("star"));
            // Courses that share a stance and a colour still get covers of their own.
            pose.shift = double(int(qHash(uuid) % 7) - 3) * 0.12;
            MakeCover(folder + "cover-" + uuid + ".png", {720, 405}, pose, tint, 0.75);
            course["coverFileUrl"] = "@/media/cover-" + uuid + ".png";
            QJsonArray videos;
            for (const QJsonValue item : course["videos"].toArray()) {
                QJsonObject video = item.toObject();
                const auto found = routines.find(video["routine"].toString());
                if (found == routines.end())
                    throw Error("No routine " + video["routine"].toString() + " for " + uuid);
                const Routine& routine = found->second;
                const QString base = "@/media/" + routine.uuid;
                video.remove("routine");
                video["duration"] = Clock(routine.seconds);
                video["urls"] = QJsonObject{{"url1280", base + "-1280.mp4"}, {"url854", base + "-854.mp4"}};
                // The AR version in one size: the coach and its matte side by side.
                video["arUrls"] = QJsonObject{{"url854", base + "-ar.mp4"}};
                video["reference"] = routine.uuid + "-reference.json";
                video["videoCoverFileUrl"] = course["coverFileUrl"];
                // The preview on the course details.
                video["videoFileUrl"] = base + "-854.mp4";
                if (!video.contains("videoType"))
                    video["videoType"] = "01";
                const QJsonObject teaching{{"title", routine.name},
                                           {"duration", Clock(TeachingSeconds)},
                                           {"startTime", Clock(routine.segments.value(0).first)},
                                           {"endTime", Clock(routine.segments.value(0).first + TeachingSeconds / 2)},
                                           {"sortNo", 1},
                                           {"fileUrl", base + "-teaching.mp4"},
                                           {"coverUrl", course["coverFileUrl"]}};
                video["videoResolveTeachingList"] = QJsonArray{teaching};
                videos << video;
            }
            course["videos"] = videos;
            course.remove("tint");
            course.remove("pose");
            courses << course;
        }
        catalogue["courses"] = courses;
        QJsonArray teachers;
        for (const QJsonValue value : catalogue["teachers"].toArray()) {
            QJsonObject teacher = value.toObject();
            MakeCover(folder + "teacher-" + teacher["uuid"].toString() + ".png", {256, 256},
                      ReadStance(teacher["pose"].toString("hands-on-hips")), QColor(teacher["tint"].toString()), 0.9);
            teachers << teacher;
        }
        QJsonArray banners;
        for (const QJsonValue value : catalogue["banners"].toArray()) {
            QJsonObject banner = value.toObject();
            const QString name = "banner-" + banner["uuid"].toString() + ".png";
            MakeCover(folder + name, {1080, 432}, ReadStance(banner["pose"].toString("arms-up")),
                      QColor(banner["tint"].toString("#ED5141")), 0.8);
            banner.remove("pose");
            banner.remove("tint");
            banner["picUrl"] = "@/media/" + name;
            banners << banner;
        }
        catalogue["banners"] = banners;
        // The guide's suggestions that are no course have covers of their own.
        QJsonArray guide;
        for (const QJsonValue value : catalogue["guide"].toArray()) {
            QJsonObject entry = value.toObject();
            if (entry.contains("pose")) {
                const QString name = entry["uuid"].toString() + ".png";
                MakeCover(folder + name, {720, 405}, ReadStance(entry["pose"].toString()),
                          QColor(entry["tint"].toString("#ED5141")), 0.8);
                entry.remove("pose");
                entry.remove("tint");
                entry["associatedItemCover"] = "@/media/" + name;
            }
            guide << entry;
        }
        catalogue["guide"] = guide;
        QJsonArray labelGroups;
        for (const QJsonValue value : groups) {
            QJsonObject group = value.toObject();
            const QString name = "group-" + group["uuid"].toString() + ".png";
            MakeCover(folder + name, {720, 405}, ReadStance(group["pose"].toString("star")),
                      QColor(group["tint"].toString("#3F7FE0")), 0.8);
            group.remove("pose");
            group.remove("tint");
            group.remove("labels");
            group["coverOssUuidUrl"] = "@/media/" + name;
            labelGroups << group;
        }
        catalogue["labelGroups"] = labelGroups;
        catalogue.remove("hotCourses");
        catalogue.remove("teachers");
        WriteBytes(folder + "catalogue.json", QJsonDocument(catalogue).toJson());
        return 0;
    } catch (const std::exception& error) {
        fprintf(stderr, "korvato-content: %s\n", error.what());
        return 1;
    }
}
