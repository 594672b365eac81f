#pragma once

#include "backend/records/ResultRecords.h"
#include "training/scoring/SegmentResults.h"

/// One clip that the results show: the segment's accuracy, its ends as stamps and its file.
struct ReplayData {
    float Accuracy = 0;
    QString StartTime; ///< "hh:mm:ss:fff"
    QString EndTime;
    QString RecordVideoPath;
};

/// What the motion-sensing form hands the results form: every segment of the run, and from them the first few good
/// and the first few bad clips, in run order.
class D06_OpenData {
public:
    /// A segment at or below this accuracy is bad.
    static constexpr float ReplayAccurate = 50;
    /// A segment counts only above this completion.
    static constexpr float ReplayCompletion = 50;
    static constexpr int ReplayCount = 3;
    /// A segment is good above this accuracy; those between the two are neither.
    static constexpr float GoodAccurate = 60;

    D06_OpenData() = default;
    explicit D06_OpenData(Korvato::ReplayResultsList replays);

    std::vector<ReplayData> GoodReplay;
    std::vector<ReplayData> BadReplay;
    /// Every segment of the run: all their clip files are deleted when the results close.
    Korvato::ReplayResultsList AllVideo;
};

/// The overview page's figures: the run's, and the ranking that the play log's upload answered with.
struct PlayReplayOverData {
    float Duration = 0; ///< Seconds.
    float Score = 0;
    float Calories = 0;
    SaveLogRankData SaveLogData;
};
