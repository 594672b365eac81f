#pragma once

#include "demo/figure/FigurePainter.h"
#include "platform/devices/Camera.h"

#include <functional>
#include <optional>

class VideoReader;

/// A camera in front of which a drawn performer stands, or that shows a video file. The performer moves on the
/// engine's game time, so tests that step the clock see the same pictures each run.
class SimulatedCamera final : public Camera {
public:
    /// Where the performer's joints are at a time in seconds; none: the room is empty.
    using Performance = std::function<std::optional<Joints>(double seconds)>;

    /// Where a player's hand is to be seen: a landmark's place in the picture (0 to 1, y downward), the person's own
    /// arm, and whether the point is a fingertip (else the wrist).
    struct HandAim {
        QPointF landmark;
        bool leftArm = false;
        bool fingertip = true;
    };

    /// The script's and the command line's words: mirror, still, absent, none, pose NAME, file PATH, hand, wall.
    static QString Modes();

    SimulatedCamera();
    ~SimulatedCamera() override;

    std::vector<CameraDevice> Devices() const override;
    std::unique_ptr<CameraStream> Open(const CameraDevice& device, QSize size, int framesPerSecond) override;

    /// Throws for a mode it does not know.
    void SetMode(const QStringList& words);
    void Perform(Performance performance) { m_performance = std::move(performance); }
    void ShowFile(const QString& path);

    /// The joints of a stance, in a 640 by 480 picture.
    static Joints JointsOf(const QString& stance, double x = 320);
    /// The standing performer reaching for the aim, in a 640 by 480 picture.
    static Joints Reaching(const HandAim& aim);
    /// Takes up the stances in turn, each for `seconds`, moving between them.
    static Performance Routine(const QStringList& stances, double seconds);

    /// The standing performer's height in a 640 by 480 picture, and where its feet are.
    static constexpr double PerformerHeight = 340;
    static constexpr double FloorY = 441;

    /// The pose that the calibration before motion sensing waits for.
    static constexpr auto CalibrationStance = "goalpost";

    static const CameraDevice Front;
    static const CameraDevice Back;

    /// Where the coach's joints are now, already mirrored, for the performer of the mode "mirror" to copy; none while
    /// no coach is to be seen.
    Performance coach;
    /// Where the performer of the mode "hand" reaches; none: its arms hang. In the mode "mirror" it reaches there
    /// too while no coach is to be seen.
    std::function<std::optional<HandAim>()> hand;
    /// Where the performer of the mode "wall" stands now, in a 640 by 480 picture; none: it stands at rest.
    std::function<std::optional<Joints>()> wall;
    bool present = true; ///< False: there is no camera at all.
    std::vector<CameraDevice> devices{Front};
    /// Frames after Play before the first picture, as a real camera takes its time.
    int startFrames = 0;
    /// What the camera delivers, whatever was asked for; empty: what was asked for.
    QSize deliveredSize;
    /// The streams that play now.
    int playing = 0;
    /// Paints the picture of that time into `picture`; a file's next frame.
    void Paint(QImage& picture, QSize size, double seconds);

    /// What the picture of a time shows: the performer, or a file's next frame. Taken on the main thread, since the
    /// performance may follow the coach; painted on any.
    struct Shot {
        std::optional<Joints> joints;
        QImage frame; ///< A file's frame; null: the room.
    };
    Shot ShotAt(double seconds);
    /// The room with the performer of the shot in it, painted over `picture` when nobody else holds it.
    static void Paint(QImage& picture, const Shot& shot, const QImage& room);
    /// The empty room at that size, painted once.
    const QImage& RoomOf(QSize size);

private:
    Performance m_performance;
    QImage m_room;
    std::unique_ptr<VideoReader> m_video;
    QString m_videoPath;
    QImage m_videoFrame;
};
