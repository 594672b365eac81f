#pragma once

#include "TimeStamps.h"
#include "platform/engine/Json.h"

#include <array>
#include <map>
#include <optional>
#include <vector>

// The reference motion of a course video, as the backend sends it. Times are seconds of the video.

/// One reference frame, in pixels of a 640 by 480 picture.
struct SSIModel {
    using PointRow = std::array<float, 3>; ///< x, y, reliability.
    using AngleRow = std::array<float, 4>; ///< Angle, reliability, x, y.

    static constexpr float Width = 640;
    static constexpr float Height = 480;

    std::vector<float> gravity;
    std::vector<PointRow> keypoints; ///< Always 20 rows in a frame that was read.
    std::vector<AngleRow> angle;     ///< Empty where the angles are to be computed from the key points.
};
BOOST_DESCRIBE_STRUCT(SSIModel, (), (gravity, keypoints, angle))

/// The frames of one replay segment, by time stamp. It knows the span of its stamps, so that a look-up passes over the
/// other segments of a long video without searching them.
class SSIFrames {
public:
    using key_type = QString;

    void Insert(const QString& stamp, SSIModel frame);
    const SSIModel* Find(const QString& stamp) const;
    bool Spans(Korvato::TimeSpan time) const { return m_first <= time && time <= m_last; }

    std::size_t size() const { return m_frames.size(); }
    auto begin() { return m_frames.begin(); }
    auto end() { return m_frames.end(); }
    auto begin() const { return m_frames.begin(); }
    auto end() const { return m_frames.end(); }

private:
    Korvato::TimeSpan m_first = Korvato::TimeSpan::max();
    Korvato::TimeSpan m_last = Korvato::TimeSpan::min();
    std::map<QString, SSIModel> m_frames;
};

/// Leaves out malformed frames.
template <>
void Json::Read(const QJsonValue& json, SSIFrames& value);

/// A scoring segment; both ends are included.
struct VideoFeedbackUnitRedis {
    int unitId = 0;
    float startTime = 0;
    float endTime = 0;
    QString bodyReliabilityTotalScore;
    QString bodyAngleTotalScore;
    std::vector<float> ratio;
    QString sortNo;
};
BOOST_DESCRIBE_STRUCT(VideoFeedbackUnitRedis, (),
                      (unitId, startTime, endTime, bodyReliabilityTotalScore, bodyAngleTotalScore, ratio, sortNo))

/// A replay segment with its reference frames; both ends are included.
struct VideoReplayUnitRedis {
    int unitId = 0;
    QString blockId;
    float startTime = 0;
    float endTime = 0;
    SSIFrames ssiModel;
    QString transStartTime;
    QString transEndTime;
    QString bodyReliabilityTotalScore;
    QString bodyAngleTotalScore;
    std::vector<float> ratio;
    QString ssiFileId;
    QString quality;
    QString isValid;
    QString teacherVideoUrl;
    QString sortNo;
};
BOOST_DESCRIBE_STRUCT(VideoReplayUnitRedis, (),
                      (unitId, blockId, startTime, endTime, transStartTime, transEndTime, bodyReliabilityTotalScore,
                       bodyAngleTotalScore, ratio, ssiFileId, quality, isValid, teacherVideoUrl, sortNo, ssiModel))

struct VideoTipUnitRedis {
    int unitId = 0;
    QString blockId;
    float time = 0;
    QString timeStr;
    QString tipImgUrl;
};
BOOST_DESCRIBE_STRUCT(VideoTipUnitRedis, (), (unitId, blockId, time, timeStr, tipImgUrl))

struct DetectBlockRedis {
    struct BreakPoint {
        QString startTime;
        QString endTime;
        qint64 interval = 100;
        int index = 0;
        qint64 duration = 0;
        qint64 replayInterval = 0;
        qint64 replayDuration = 0;
        qint64 tipsInterval = 0;
    };

    int sortNo = 0;
    qint64 blockId = 0;
    std::vector<VideoFeedbackUnitRedis> feedbacks;
    std::vector<VideoReplayUnitRedis> replays;
    std::vector<VideoTipUnitRedis> tips;
    QString errMsg;
    int blockMode = 0;
    std::optional<BreakPoint> breakPoint;

    bool IsDynamicMode() const { return blockMode != 2; }
};
BOOST_DESCRIBE_STRUCT(DetectBlockRedis::BreakPoint, (),
                      (startTime, endTime, interval, index, duration, replayInterval, replayDuration, tipsInterval))
BOOST_DESCRIBE_STRUCT(DetectBlockRedis, (), (sortNo, blockId, feedbacks, replays, tips, errMsg, blockMode, breakPoint))

/// Large: hand it on by move or shared pointer.
struct DetectRedis {
    QString ssi;
    QString ssiUrlPath;
    QString feedbackOffsets;
    QString replayOffsets;
    std::vector<DetectBlockRedis> detectBlockRediss;
    std::map<QString, QString> tipImgs;
    int rateAngle = 0;
    int rateWeight = 0;
    float intensityRate = 0;
};
BOOST_DESCRIBE_STRUCT(DetectRedis, (),
                      (ssi, ssiUrlPath, feedbackOffsets, replayOffsets, detectBlockRediss, tipImgs, rateAngle,
                       rateWeight, intensityRate))

extern template void Json::Read(const QJsonValue&, DetectRedis&);

/// Mirrors the reference motion in place, as it arrives from the backend, so that a user who mirrors the coach
/// matches it: x becomes 640 - x, and the rows of the two sides trade places. The angles are dropped, to be computed
/// from the mirrored points. Every frame is mirrored once: call it once for each reference that arrives.
void MirrorReference(DetectRedis& reference);

struct OffsetRedis {
    QString startTime;
    QString endTime;
    std::vector<float> ratio;
};
BOOST_DESCRIBE_STRUCT(OffsetRedis, (), (startTime, endTime, ratio))
