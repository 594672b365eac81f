#include "SimulatedCamera.h"

#include "demo/footage/VideoReader.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/Log.h"

#include <QPainter>

#include <future>

namespace {

/// How far past the wrist the detector puts the index and little fingertips of the drawn hand, as a share of the
/// figure's height: where the hand's drawing ends, less a little.
constexpr double FingertipBeyond = 0.06;

class SimulatedStream final : public CameraStream {
public:
    SimulatedStream(SimulatedCamera& camera, QSize size)
        : m_camera(camera)
        , m_size(size)
    {
    }

    ~SimulatedStream() override
    {
        Stop();
        if (m_next.valid())
            m_next.wait();
    }

    void Play() override
    {
        if (!m_playing)
            ++m_camera.playing;
        m_playing = true;
        m_firstPicture = FrameLoop::Instance().FrameCount() + m_camera.startFrames;
    }
    void Stop() override
    {
        if (m_playing)
            --m_camera.playing;
        m_playing = false;
    }
    bool IsPlaying() const override { return m_playing; }
    QSize Size() const override
    {
        return m_painted || (m_playing && FrameLoop::Instance().FrameCount() >= m_firstPicture) ? m_size : QSize();
    }
    qint64 PictureNumber() const override { return FrameLoop::Instance().FrameCount(); }

    /// A new picture each frame, however often it is looked at. As a real camera's, it is a moment old: each frame's
    /// picture shows the performer of the frame before, painted on a thread of its own meanwhile, so that the main
    /// thread only takes it. A picture that was not painted in the frame before is painted at once.
    QImage Picture() const override
    {
        const qint64 frame = FrameLoop::Instance().FrameCount();
        if (!m_playing || Size().isEmpty() || (m_paintedFrame == frame && !m_picture.isNull()))
            return m_picture;
        const SimulatedCamera::Shot shot = m_camera.ShotAt(ToSeconds(FrameLoop::Instance().GameTime()));
        const QImage& room = m_camera.RoomOf(m_size);
        QImage spare;
        if (m_next.valid()) {
            QImage painted = m_next.get();
            if (m_nextFrame == frame - 1)
                spare = std::exchange(m_picture, std::move(painted));
            else
                spare = std::move(painted);
        }
        if (m_nextFrame != frame - 1 || m_picture.isNull())
            SimulatedCamera::Paint(m_picture, shot, room);
        // Painted over in place when nobody holds the old picture any more: no new picture for each frame.
        if (!spare.isDetached())
            spare = QImage();
        m_next = std::async(std::launch::async, [shot, room, picture = std::move(spare)]() mutable {
            SimulatedCamera::Paint(picture, shot, room);
            return picture;
        });
        m_nextFrame = frame;
        m_paintedFrame = frame;
        m_painted = true;
        return m_picture;
    }

private:
    SimulatedCamera& m_camera;
    const QSize m_size;
    bool m_playing = false;
    mutable bool m_painted = false;
    mutable QImage m_picture;
    mutable qint64 m_paintedFrame = -1;
    /// The picture of the frame `m_nextFrame`, being painted for the frame after it.
    mutable std::future<QImage> m_next;
    mutable qint64 m_nextFrame = -2;
    qint64 m_firstPicture = 0;
};

} // namespace

QString SimulatedCamera::Modes()
{
    return "mirror|still|near|far|absent|none|pose NAME|file PATH|hand|wall";
}

const CameraDevice SimulatedCamera::Front{"simulated-front", "Front camera", true};
const CameraDevice SimulatedCamera::Back{"simulated-back", "Back camera", false};

SimulatedCamera::SimulatedCamera()
{
    SetMode({"mirror"});
}

SimulatedCamera::~SimulatedCamera() = default;

std::vector<CameraDevice> SimulatedCamera::Devices() const
{
    return present ? devices : std::vector<CameraDevice>{};
}

std::unique_ptr<CameraStream> SimulatedCamera::Open(const CameraDevice& device, QSize size, int)
{
    if (!present || std::ranges::find(devices, device) == devices.end())
        return nullptr;
    const QSize delivered = deliveredSize.isEmpty() ? size : deliveredSize;
    return std::make_unique<SimulatedStream>(*this, m_video ? m_videoFrame.size() : delivered);
}

void SimulatedCamera::SetMode(const QStringList& words)
{
    const QString mode = words.value(0);
    m_video.reset();
    present = mode != "none";
    if (mode == "mirror") {
        // Does what the coach does, as in a mirror; with no coach to follow, takes the calibration pose.
        Perform([this, calibration = JointsOf(CalibrationStance)](double seconds) {
            if (coach) {
                if (std::optional<Joints> joints = coach(seconds))
                    return joints;
            }
            if (hand) {
                if (std::optional<HandAim> aim = hand())
                    return std::optional(Reaching(*aim));
            }
            return std::optional(calibration);
        });
    } else if (mode == "hand") {
        // Stands and reaches with one arm for where the game's pointer is to be. Measured on a game board that
        // fills the landscape stage, in shares of it from the upper left (the window's, when it has the stage's
        // shape): the detector read the fingertip within 3 world units of the aim at about x 0.45 to 0.70 and
        // y 0.10 to 0.55 with the right hand, and x 0.30 to 0.55 with the left; within 6 units out to x 0.40 to
        // 0.75 (left: 0.25 to 0.60) and y 0.05 to 0.60. Where the hand passes in front of the face or chest
        // (x 0.45 to 0.55, y 0.30 to 0.50) it is often 10 units off or more, and nothing beyond is reached. Game
        // layouts keep their targets inside this.
        Perform([this, standing = JointsOf("stand")](double) {
            const std::optional<HandAim> aim = hand ? hand() : std::nullopt;
            return std::optional(aim ? Reaching(*aim) : standing);
        });
    } else if (mode == "wall") {
        // Takes, in time, the pose of the wall that comes next in the rhythm game; stands while no game plays.
        Perform([this, standing = JointsOf("stand")](double) {
            std::optional<Joints> joints = wall ? wall() : std::nullopt;
            return std::optional(joints.value_or(standing));
        });
    } else if (mode == "still") {
        Perform([joints = JointsOf("stand")](double) { return std::optional(joints); });
    } else if (mode == "near" || mode == "far") {
        // Stands too close to the camera, or too far from it, for a game that wants the whole body in its box.
        const double height = PerformerHeight * (mode == "near" ? 1.7 : 0.45);
        const double floor = mode == "near" ? 480 + 0.3 * height : FloorY - 40;
        Perform([joints = Stance::Named("stand").value().Place({320, floor}, height)](double) {
            return std::optional(joints);
        });
    } else if (mode == "absent" || mode == "none") {
        Perform([](double) { return std::optional<Joints>(); });
    } else if (mode == "pose" && Stance::Named(words.value(1))) {
        Perform([joints = JointsOf(words.value(1))](double) { return std::optional(joints); });
    } else if (mode == "file" && words.size() == 2) {
        ShowFile(words[1]);
    } else {
        throw Error(QString("The camera knows %1 and stances %2, not \"%3\"")
                        .arg(Modes(), Stance::Names().join(' '), words.join(' ')));
    }
}

void SimulatedCamera::ShowFile(const QString& path)
{
    m_video = std::make_unique<VideoReader>(path);
    m_videoPath = path;
    m_videoFrame = m_video->Next().convertToFormat(QImage::Format_RGBX8888);
}

Joints SimulatedCamera::JointsOf(const QString& stance, double x)
{
    return Stance::Named(stance).value().Place({x, FloorY}, PerformerHeight);
}

Joints SimulatedCamera::Reaching(const HandAim& aim)
{
    Joints joints = JointsOf("stand");
    const QPointF target(aim.landmark.x() * 640, aim.landmark.y() * 480);
    ReachFor(joints, aim.leftArm, target, aim.fingertip ? FingertipBeyond * PerformerHeight : 0);
    return joints;
}

SimulatedCamera::Performance SimulatedCamera::Routine(const QStringList& stances, double seconds)
{
    return [stances, seconds](double time) {
        const double step = time / seconds;
        const auto index = qsizetype(step) % stances.size();
        // Each stance is held for most of its time, and the move to the next takes the rest.
        const double share = std::clamp((step - std::floor(step) - 0.75) * 4, 0.0, 1.0);
        const Stance from = Stance::Named(stances[index]).value();
        const Stance to = Stance::Named(stances[(index + 1) % stances.size()]).value();
        return std::optional(from.Toward(to, share).Place({320, 441}, 340));
    };
}

void SimulatedCamera::Paint(QImage& picture, QSize size, double seconds)
{
    Paint(picture, ShotAt(seconds), RoomOf(size));
}

SimulatedCamera::Shot SimulatedCamera::ShotAt(double seconds)
{
    if (!m_video)
        return {.joints = m_performance(seconds)};
    const QImage next = m_video->Next();
    if (next.isNull())
        ShowFile(m_videoPath);
    else
        m_videoFrame = next.convertToFormat(QImage::Format_RGBX8888);
    return {.frame = m_videoFrame};
}

const QImage& SimulatedCamera::RoomOf(QSize size)
{
    if (m_room.size() == size)
        return m_room;
    m_room = QImage(size, QImage::Format_RGBX8888);
    QPainter painter(&m_room);
    painter.setRenderHint(QPainter::Antialiasing);
    // The performer is placed in a 640 by 480 picture; another size scales it by its height, centred.
    const double scale = size.height() / 480.0;
    const double margin = (size.width() / scale - 640) / 2;
    painter.scale(scale, scale);
    painter.translate(margin, 0);
    PaintRoom(painter, QRectF(-margin, 0, 640 + 2 * margin, 480), Room::Home());
    return m_room;
}

void SimulatedCamera::Paint(QImage& picture, const Shot& shot, const QImage& room)
{
    if (!shot.frame.isNull()) {
        picture = shot.frame;
        return;
    }
    const QSize size = room.size();
    if (picture.size() != size || picture.format() != room.format() || !picture.isDetached())
        picture = QImage(size, room.format());
    QPainter painter(&picture);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, room);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (!shot.joints)
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    const double scale = size.height() / 480.0;
    painter.scale(scale, scale);
    painter.translate((size.width() / scale - 640) / 2, 0);
    PaintShadow(painter, *shot.joints, 441);
    PaintFigure(painter, *shot.joints, Outfit::Performer());
}
