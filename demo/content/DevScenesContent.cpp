/*
 * Draws the performer with a simulated camera, has the detector read each picture, and writes the
 * results as files under the given folder. StoredPose and ReferenceClip each make their own camera
 * and PoseReader, so no smoothing carries over from one stance to the next or into the clip. Both
 * feed pictures first whose answers are dropped, since the detector needs several to settle.
 * Failures leave as thrown Errors, and files written before one stay on disk.
 */
#include "DevScenesContent.h"

#include "demo/camera/SimulatedCamera.h"
#include "demo/footage/ClipLandmarks.h"
#include "motion/capture/PoseControlComponent.h"
#include "motion/model/CatchEngine.h"
#include "motion/model/EngineUtils.h"
#include "motion/model/SSIData.h"
#include "platform/engine/Json.h"
#include "platform/engine/Log.h"

#include <QDir>
#include <QFile>

namespace {

constexpr QSize Picture{640, 480};
/// Frames that the detector reads of a still before its smoothing has settled on it.
constexpr int SettlingFrames = 12;
/// The reference clip: each stance held and left over this many seconds, a frame every 100 ms.
constexpr double StanceSeconds = 2;
const QStringList ClipStances = {"stand", "t-pose", "arms-up", "star", "hands-on-hips"};

// A write that takes fewer bytes than given counts as a failure too.
void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QFile::WriteOnly) || file.write(bytes) != bytes.size())
        throw Error("Cannot write " + path);
}

/// What the app makes of the detector's answer to one picture: the key points of a pose, or none.
class PoseReader {
public:
    // The detector smooths over successive calls, so one reader must get the pictures of one
    // sequence in order, with `step` matching their spacing. No landmarks give an empty list,
    // which callers test for.
    Korvato::KeyPoints Read(const QImage& picture, std::chrono::microseconds step)
    {
        const std::optional<NormalizedLandmarkList> landmarks = m_detector.ReadLandmarks(picture, step);
        if (!landmarks)
            return {};
        const PoseTrackingValue value{.PoseLandmarkList = *landmarks, .PoseDetection = {}};
        return Korvato::EngineUtils::CvtNativePointToMarkPoints(&value, PoseControlComponent::KeyPointFlipX,
                                                                PoseControlComponent::KeyPointFlipY);
    }

private:
    StandaloneDetector m_detector;
};

Korvato::PhotoSSIPtr StoredPose(const QString& stance)
{
    SimulatedCamera camera;
    camera.SetMode({"pose", stance});
    PoseReader reader;
    QImage picture;
    Korvato::KeyPoints points;
    for (int frame = 0; frame < SettlingFrames; ++frame) {
        camera.Paint(picture, Picture, frame / 30.0);
        // Each round replaces the points, so only the twelfth picture's answer is kept.
        points = reader.Read(picture, std::chrono::microseconds(33333));
    }
    if (points.empty())
        throw Error("The detector finds nobody in the stance " + stance);
    return Korvato::CatchEngine::GetPhotoSSI(std::move(points), 0.f);
}

QByteArray ReferenceClip()
{
    SimulatedCamera camera;
    camera.Perform(SimulatedCamera::Routine(ClipStances, StanceSeconds));
    PoseReader reader;
    QImage picture;
    const auto pixels = [](QVector2D point) {
        return QVector2D(point.x() * Picture.width(), point.y() * Picture.height());
    };
    std::map<QString, Korvato::SSIData::SSIInternalData> frames;
    const int count = int(std::lround(ClipStances.size() * StanceSeconds * 10));
    // The negative steps all show time 0, so the detector settles on the first stance before
    // anything is stored. Five stances of 2 s then give 100 frames, from 0.0 to 9.9 s.
    for (int step = -SettlingFrames; step < count; ++step) {
        const float seconds = float(std::max(step, 0)) / 10;
        camera.Paint(picture, Picture, seconds);
        const Korvato::PhotoSSIPtr pose =
            Korvato::CatchEngine::GetPhotoSSI(reader.Read(picture, std::chrono::milliseconds(100)), seconds);
        // This must come after the read, which the smoothing needs. A picture without a pose
        // leaves a gap in the clip, not an empty entry.
        if (step < 0 || !pose)
            continue;
        Korvato::SSIData::SSIInternalData frame{.gravity = pixels(pose->gravity), .humanid = "0"};
        for (Korvato::BoneAngle bone : pose->angle) {
            bone.BonePosition = pixels(bone.BonePosition);
            frame.angle.push_back(bone);
        }
        for (Korvato::KeyPoint point : pose->keypoints) {
            // Going through two dimensions drops the depth: z becomes 0.
            point.Position = QVector3D(pixels(point.Position.toVector2D()));
            frame.keypoints.push_back(point);
        }
        frames.emplace(Korvato::EngineUtils::CvtTime2String(seconds), std::move(frame));
    }
    if (frames.empty())
        throw Error("The detector finds nobody in the reference clip");
    return Korvato::SSIData::Serialize(frames);
}

} // namespace

void DevScenesContent::Write(const QString& folder)
{
    const QDir root(folder);
    if (!root.mkpath("Poses"))
        throw Error("Cannot make " + root.filePath("Poses"));
    for (const char* stance : StoredStances)
        WriteBytes(root.filePath(QString("Poses/%1.txt").arg(stance)), Json::ToText(StoredPose(stance)));
    WriteBytes(root.filePath("ssi.data"), ReferenceClip());
}
