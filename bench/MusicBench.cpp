#include "Benchmark.h"
#include "platform/devices/OutputMusic.h"
#include "platform/devices/SoundDecoding.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/Log.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QFile>
#include <QMediaDevices>
#include <QThread>

namespace {

using namespace std::chrono_literals;

constexpr int FramesPerSecond = 60;
constexpr int PlaySeconds = 12;
/// Every this many frames one takes this long, as a slow frame of the game would. With a sound output the position is
/// steered towards what is heard, so its step may differ from the frame's by a little.
constexpr int SlowEvery = 120;
constexpr auto SlowFrame = 150ms;

int Run(const QStringList&)
{
    QFile file(QCoreApplication::applicationDirPath() + "/content/wall/Music/Pulse.ogg");
    if (!file.open(QIODevice::ReadOnly))
        throw Error("No " + file.fileName() + ": build the content first");
    const QByteArray encoded = file.readAll();
    std::vector<double> decoding;
    std::shared_ptr<const SoundSamples> samples;
    for (int i = 0; i < 3; ++i) {
        decoding.push_back(Milliseconds([&] {
            auto decoded = DecodeSound(encoded);
            samples = std::make_shared<const SoundSamples>(std::get<SoundSamples>(std::move(decoded)));
        }));
    }

    // The frame loop's own clock and pacing, with the app's player, through the system's output where it has one.
    SteadyClock clock;
    FrameLoop loop(clock);
    LinuxSoundPlayer player;
    const std::unique_ptr<SoundPlayer::Music> music = player.NewMusic(samples);
    music->Play();
    const Duration start = loop.RealTime();
    float last = music->Position();
    const auto* const output = dynamic_cast<const OutputMusic*>(music.get());
    double frameMax = 0, stepMax = 0, stepError = 0, heardError = 0;
    for (int frame = 1; frame <= PlaySeconds * FramesPerSecond; ++frame) {
        const Duration due = start + frame * Duration(1s) / FramesPerSecond;
        QThread::usleep(std::max<qint64>(0, std::chrono::duration_cast<std::chrono::microseconds>(
                                                due - loop.RealTime() + (frame % SlowEvery == 0 ? SlowFrame : 0ms))
                                                .count()));
        QCoreApplication::processEvents();
        loop.Step();
        const float position = music->Position();
        const double frameMs = ToSeconds(loop.RealFrameTime()) * 1000, stepMs = (position - last) * 1000.0;
        last = position;
        frameMax = std::max(frameMax, frameMs);
        stepMax = std::max(stepMax, stepMs);
        stepError = std::max(stepError, std::abs(stepMs - frameMs));
        // Once it has had two seconds to find what is heard.
        if (output && frame > 2 * FramesPerSecond)
            heardError = std::max(heardError, std::abs(double(output->LastDifference())) * 1000);
    }
    const double drift = (double(music->Position()) - ToSeconds(loop.FrameStart() - start)) * 1000;
    music->Stop();

    PrintFigures({{"decode_ms", Median(decoding)},
                  {"piece_s", samples->Seconds()},
                  {"sound_output", QMediaDevices::audioOutputs().isEmpty() ? 0 : 1},
                  {"frame_ms_max", frameMax},
                  {"position_step_ms_max", stepMax},
                  {"step_minus_frame_ms_max", stepError},
                  {"position_minus_clock_ms", drift},
                  {"heard_minus_position_ms_max", heardError}});
    return 0;
}

const Benchmark music("music",
                      "decodes the wall game's piece and plays 12 s of it at 60 frames a second, with a slow "
                      "frame every 2 s, measuring the steps of its position against the frames",
                      Run);

} // namespace
