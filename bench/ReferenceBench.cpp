/*
 * Builds an hour of made-up motion as JSON, then times reading it through the app's response
 * handling against bare JSON parsing of the same bytes. Afterwards it looks up every frame by its
 * time in the motion from the last round, so the lookups also check that the reading kept all the
 * frames.
 */
#include "Benchmark.h"

#include "backend/http/HttpRequest.h"
#include "backend/records/CourseRecords.h"
#include "motion/model/DetectRedis.h"
#include "motion/model/EngineUtils.h"

#include <QJsonDocument>

#include <random>

namespace {

constexpr int Frames = 36'000; // An hour, at ten a second.
constexpr int FramesPerReplay = 100;
constexpr int FramesPerBlock = 600;
constexpr int Rounds = 5;

float TimeOf(int frame)
{
    return float(frame) / 10;
}

QByteArray HourOfMotion()
{
    // The fixed seed gives the same numbers on every run, so runs work on equal data.
    std::mt19937 random(1);
    // Gives hundredths from 0 up to just below the limit: 640 yields 0 to 639.99.
    const auto number = [&](int below) { return float(random() % (below * 100)) / 100; };
    DetectRedis motion;
    for (int frame = 0; frame < Frames; ++frame) {
        // Frame 0 opens both a block and a replay, so the calls to back() below have an element.
        // The hour becomes 60 blocks of 6 replays each.
        if (frame % FramesPerBlock == 0)
            motion.detectBlockRediss.emplace_back();
        DetectBlockRedis& block = motion.detectBlockRediss.back();
        if (frame % FramesPerReplay == 0) {
            const float start = TimeOf(frame);
            // The end is the time of the replay's last frame, not the start of the next: the first
            // runs from 0 to 9.9 s, the second from 10 s.
            const float end = TimeOf(frame + FramesPerReplay - 1);
            block.replays.push_back({.startTime = start, .endTime = end});
            block.feedbacks.push_back({.startTime = start, .endTime = end});
        }
        SSIModel pose{.gravity = {number(640), number(480)}};
        for (int point = 0; point < 20; ++point)
            pose.keypoints.push_back({number(640), number(480), number(1)});
        for (int bone = 0; bone < 10; ++bone)
            pose.angle.push_back({number(360), number(1), number(640), number(480)});
        block.replays.back().ssiModel.Insert(Korvato::EngineUtils::CvtTime2StringNormalize(TimeOf(frame)),
                                             std::move(pose));
    }
    return Json::ToText(motion);
}

int Run(const QStringList&)
{
    const HttpResponse download{200, {}, HourOfMotion()};
    std::shared_ptr<DetectRedis> motion;
    const auto reader = HttpRequest::ReaderOf<SSIResponeData>([&](const auto& reply) { motion = reply.data; });

    std::vector<double> parse, json;
    for (int round = 0; round < Rounds; ++round) {
        // Frees the previous round's motion here, so that its destruction does not fall within the
        // timed parse.
        motion.reset();
        json.push_back(Milliseconds([&] { QJsonDocument::fromJson(download.body); }));
        parse.push_back(Milliseconds([&] { HttpRequest::OnRequestFinished(download, reader, {}, true); }));
    }

    int found = 0;
    const double lookups = Milliseconds([&] {
        for (int frame = 0; frame < Frames; ++frame)
            found += Korvato::EngineUtils::GetSSIFromVideoSSI(motion.get(), TimeOf(frame)) != nullptr;
    });
    // The lookup time is converted from milliseconds for the whole hour to nanoseconds for one
    // frame: 36 ms would be 1,000 ns.
    PrintFigures({{"parse_ms", Median(parse)},
                  {"json_ms", Median(json)},
                  {"ratio", Median(parse) / Median(json)},
                  {"lookup_ns", lookups * 1e6 / Frames},
                  {"frames", found},
                  {"megabytes", double(download.body.size()) / 1e6}});
    // A single frame that is not found makes the benchmark exit with 1, after the figures are
    // printed.
    return found == Frames ? 0 : 1;
}

const Benchmark reference("reference", "reads and searches the reference motion of a 60-minute video", Run);

} // namespace
