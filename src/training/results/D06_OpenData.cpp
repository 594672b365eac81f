/*
 * Sorts a run's segments into the short lists of good and bad clips, turning each chosen one into
 * display data with its ends as stamp text.
 */
#include "D06_OpenData.h"

#include "motion/model/TimeStamps.h"

using namespace Korvato;

namespace {

ReplayData ToReplayData(const ReplayResults& segment)
{
    return {segment.GetAccuracyScore(), EngineUtils::CvtTime2String(segment.StartTime()),
            EngineUtils::CvtTime2String(segment.EndTime()), segment.RecordVideoPath};
}

} // namespace

D06_OpenData::D06_OpenData(ReplayResultsList replays)
    : AllVideo(std::move(replays))
{
    // The first clips of each kind in run order, not the best or worst.
    for (const std::shared_ptr<ReplayResults>& segment : AllVideo) {
        // The negated test also drops a completion that is not a number; exactly 50 is dropped
        // too.
        if (!segment || segment->RecordVideoPath.isEmpty() || !(segment->GetCompletionScore() > ReplayCompletion))
            continue;
        // An accuracy of 55 joins neither list, and a fourth good clip fails both tests.
        const float accuracy = segment->GetAccuracyScore();
        if (accuracy > GoodAccurate && std::ssize(GoodReplay) < ReplayCount)
            GoodReplay.push_back(ToReplayData(*segment));
        else if (accuracy <= ReplayAccurate && std::ssize(BadReplay) < ReplayCount)
            BadReplay.push_back(ToReplayData(*segment));
    }
}
