/*
 * Times the two costs of a replay clip: painting its overlay, and recording ten seconds of
 * pictures with sound. The pictures are painted beforehand and reused, so the recording figures
 * leave out drawing them. The sound's read counter paces the loop: a new picture is handed over
 * only once the recording has read the tone far enough.
 */
#include "Benchmark.h"
#include "demo/camera/SimulatedCamera.h"
#include "platform/devices/ClipRecorder.h"
#include "training/replay/ReplayCameraComponent.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QThread>

#include <numbers>

namespace {

using namespace std::chrono_literals;

constexpr int Seconds = 10;
constexpr int FramesPerSecond = 30;
constexpr int SampleRate = 48000;

/// A tone, and how far the recording has read it: the recording reads up to each picture it has encoded.
class Tone final : public ClipSound {
public:
    bool Open() override { return true; }
    // The qualified name is needed because this method hides the constant inside the class.
    int SampleRate() const override { return ::SampleRate; }
    int Channels() const override { return 2; }

    int Read(float* samples, int frames) override
    {
        // The counter moves on with each frame written, so the tone continues without a jump from
        // one call to the next and always fills the whole request.
        for (int i = 0; i < frames; ++i, ++read) {
            const float value = std::sin(2 * std::numbers::pi_v<float> * 440 * float(read) / ::SampleRate);
            samples[2 * i] = samples[2 * i + 1] = 0.3f * value;
        }
        return frames;
    }

    // Atomic because the loop in Run polls it while the recording advances it.
    std::atomic<int64_t> read = 0;
};

int Run(const QStringList&)
{
    // The overlay as the clip shows it, less the camera picture, which the pose service would supply.
    ReplayCameraComponent overlay;
    const Korvato::KeyPoints pose(Korvato::KeyPointIndex::Count, {{0.5f, 0.5f, 0}, 1});
    overlay.UserName.setText("Mia");
    overlay.Kcal.setText("12");
    overlay.Accuracy.setText("87");
    overlay.DrawBones(&pose, std::make_unique<Korvato::KeyPoints>(pose).get());
    std::vector<double> painting;
    for (int i = 0; i < 50; ++i)
        painting.push_back(Milliseconds([&] { overlay.Render({1280, 720}); }));

    SimulatedCamera camera;
    camera.Perform(SimulatedCamera::Routine({"a-pose", "t-pose", "arms-up", "star", "squat"}, 1));
    std::vector<QImage> pictures(FramesPerSecond);
    for (int i = 0; i < FramesPerSecond; ++i)
        camera.Paint(pictures[std::size_t(i)], {1280, 720}, i / double(FramesPerSecond));

    const QTemporaryDir folder;
    LinuxClipRecorder recorder(folder.path());
    auto tone = std::make_unique<Tone>();
    // Taken before the pointer is moved away. Moving a unique_ptr leaves the object where it is,
    // so the reference holds as long as the new owner keeps the tone.
    Tone& sound = *tone;
    std::unique_ptr<ClipRecording> clip = recorder.Start({});
    clip->StartSound(std::move(tone), 0s);

    // Pictures as fast as the encoder takes them: the time it needs is its share of real time.
    std::vector<double> handing;
    QElapsedTimer encoding;
    encoding.start();
    for (int frame = 0; frame < Seconds * FramesPerSecond; ++frame) {
        // Whole-number division rounds down, and the added nanosecond lifts the time just past the
        // exact one: picture 1 is at 33,333,334 ns, picture 0 at 1 ns.
        const Duration at = Duration(int64_t(frame) * std::nano::den / FramesPerSecond + 1);
        // Goes round the one second of pictures ten times. QImage shares its pixels, so this copy
        // is cheap and moving it on leaves the stored picture intact.
        QImage picture = pictures[std::size_t(frame % FramesPerSecond)];
        handing.push_back(Milliseconds([&] { clip->AddPicture(std::move(picture), at); }));
        // After picture 30 this waits until 48,000 sound frames are read, one second's worth.
        // Without it, pictures would be handed over without regard to the encoder's progress.
        while (sound.read < int64_t(frame) * SampleRate / FramesPerSecond)
            QThread::usleep(200);
    }
    bool written = false;
    const double finishing = Milliseconds([&] { written = clip->Finish(Seconds * 1s).has_value(); });
    // Read after finishing, so the share covers that too: 2.5 s for the ten-second clip gives
    // 0.25, and above 1 is slower than real time.
    const double seconds = double(encoding.nsecsElapsed()) / 1e9;

    PrintFigures({{"overlay_ms", Median(painting)},
                  {"overlay_p95_ms", Percentile(painting, 0.95)},
                  {"hand_over_ms", Median(handing)},
                  {"hand_over_p95_ms", Percentile(handing, 0.95)},
                  {"finish_ms", finishing},
                  {"encoding_share_of_real_time", seconds / Seconds}});
    return written ? 0 : 1;
}

const Benchmark replay("replay", "paints the replay overlay and records 10 s of a 1280 by 720 clip with sound", Run);

} // namespace
