/*
 * Measures what a tracked frame costs, beside the landmark model alone. The pictures are painted
 * beforehand, so that painting stays out of the timings, and each run pushes the same set through
 * a new detector graph. The first run uses one thread and gives both medians and their ratio; the
 * second uses the default thread count and gives only the whole frame.
 */
#include "Benchmark.h"
#include "demo/camera/SimulatedCamera.h"
#include "motion/capture/PoseEvents.h"
#include "motion/capture/PoseTrackingGraph.h"
#include "motion/model/EngineUtils.h"
#include "platform/detector/AssetManager.h"
#include "platform/engine/Json.h"

namespace {

constexpr int FrameCount = 150;
constexpr int WarmUp = 10;

/// The drawn performer moving through stances, as a 640 by 480 camera shows it.
std::vector<QImage> Pictures()
{
    SimulatedCamera camera;
    camera.Perform(SimulatedCamera::Routine({"a-pose", "t-pose", "arms-up", "star", "squat"}, 1));
    std::vector<QImage> pictures(FrameCount);
    // Spaced at 30 pictures a second, so 150 of them cover five seconds of the routine, the last
    // at about 4.97 s.
    for (int i = 0; i < FrameCount; ++i)
        camera.Paint(pictures[std::size_t(i)], {640, 480}, i / 30.0);
    return pictures;
}

struct Times {
    std::vector<double> frame; ///< From the camera's picture to the pose event, as the pose routine goes.
    std::vector<double> model; ///< The landmark model alone, in the same frames.
};

/// Milliseconds per frame.
Times FrameTimes(const std::vector<QImage>& pictures, int threads)
{
    // Starts from the stock graph configuration and changes only the thread count; the stream and
    // model names used below come from the same object, so they match the graph.
    auto config = Json::FromText<GraphConfig>(GraphConfig::PoseTrackingCpu()).value();
    config.threads = threads;
    DetectorGraph graph(Json::ToText(config));
    auto& landmarksPresence = graph.AddOutputStreamPoller(config.landmarksPresenceStream);
    auto& landmarks = graph.AddOutputStreamPoller(config.landmarksStream);
    auto& detectionPresence = graph.AddOutputStreamPoller(config.detectionPresenceStream);
    auto& detection = graph.AddOutputStreamPoller(config.detectionStream);
    AssetManager assets;
    for (const auto& model : {config.detectionModel, config.landmarkModel})
        assets.PrepareAsset(model.name, model.name, false);
    graph.StartRun(assets).ThrowIfFailed();

    TextureFrame frame(640, 480, {});
    Times times;
    int tracked = 0;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        // Declared outside the timed work because the tracking check reads it afterwards; its
        // release at the end of the iteration is not timed either.
        Pooled<OnCatchPoseEvent> event;
        const double milliseconds = Milliseconds([&] {
            frame.CopyTextureFrom(pictures[i]);
            // Timestamps rise by 33,333 microseconds a picture, starting at 33,333 rather than 0,
            // which matches the 30 a second the pictures were painted for.
            graph.AddPacketToInputStream(config.inputStream, frame.texture, std::chrono::microseconds(33333 * (i + 1)))
                .ThrowIfFailed();
            PoseTrackingValuePtr value =
                ReadPoseTrackingValue(landmarksPresence, landmarks, detectionPresence, detection);
            Korvato::KeyPoints points = Korvato::EngineUtils::CvtNativePointToMarkPoints(value.get(), false, false);
            event = OnCatchPoseEvent::Create(std::move(points), "00:00:00:000", std::move(value));
        });
        // Only frames that follow the person count: they are the ones that a tracked person costs.
        const bool followed = event->PhotoSSI && event->PoseValue->PoseDetection.score == 0;
        tracked += followed;
        // Warm-up frames still count as tracked but give no timings, so a run yields at most 140
        // samples. Both lists grow together, which keeps the two medians over the same frames.
        if (int(i) >= WarmUp && followed) {
            times.frame.push_back(milliseconds);
            times.model.push_back(std::chrono::duration<double, std::milli>(graph.LastLandmarkModelTime()).count());
        }
    }
    // The limit is 135 of 150. As at most 10 of those fall in the warm-up, a run that passes has
    // at least 125 samples, and no median is taken of an empty list.
    if (tracked < FrameCount * 9 / 10)
        throw Error(QString("The performer was tracked in only %1 of %2 frames").arg(tracked).arg(FrameCount));
    return times;
}

int Run(const QStringList& arguments)
{
    if (!arguments.isEmpty())
        throw Error("pose takes no arguments");
    const std::vector<QImage> pictures = Pictures();
    // From the same frames, so that other work on the machine weighs on both alike.
    const Times single = FrameTimes(pictures, 1);
    const double frameMs = Median(single.frame);
    const double modelMs = Median(single.model);
    PrintFigures({{"frame_ms", frameMs},
                  {"model_ms", modelMs},
                  {"ratio", frameMs / modelMs},
                  {"frame_ms_default", Median(FrameTimes(pictures, GraphConfig::DefaultThreads()).frame)}});
    return 0;
}

const Benchmark pose("pose",
                     ": medians of a tracked 640 by 480 frame, camera picture to pose event, and of the bare landmark "
                     "model, at one thread; and a frame at the app's thread count",
                     Run);

} // namespace
