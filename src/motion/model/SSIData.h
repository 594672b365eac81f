#pragma once

#include "PoseData.h"

#include <map>
#include <optional>

namespace Korvato {

/// A stored recording of reference poses, by time stamp.
struct SSIData {
    struct SSIInternalData {
        BoneAngles angle;
        QVector2D gravity;
        QString humanid;
        KeyPoints keypoints;

        bool operator==(const SSIInternalData&) const = default;
    };

    /// A frame as it is stored.
    struct SSISerializablelData {
        std::vector<std::vector<float>> angle; ///< Rows of angle, reliability, x, y.
        std::vector<float> gravity;
        QString humanid;
        std::vector<std::vector<float>> keypoints; ///< Rows of x, y, reliability.
    };

    /// Malformed frames are left out; a text that is not a document gives no frames.
    static SSIData CreateSSIData(const QByteArray& json);
    static std::map<QString, SSISerializablelData> Deserialize(const QByteArray& json);
    static QByteArray Serialize(const std::map<QString, SSIInternalData>& frames);

    /// None for a malformed frame.
    static std::optional<SSIInternalData> CvtSerializablelDataToInternalData(const SSISerializablelData& frame);
    static SSISerializablelData CvtInternalDataToSerializablelData(const SSIInternalData& frame);

    std::map<QString, SSIInternalData> Data;
};

struct BreakPointData {
    struct BreakpointInternalData {
        int blockId = 0;
        int blockMode = 0;
        int blockStatus = 0;
        float endTime = 0;
        QString errMsg;
        float feedbackSequence = 0;
        float frameSequence = 0;
        int keyPosition = 0;
        float replayUnitInterval = 0;
        float replayUnitLength = 0;
        float startTime = 0;
        float tipsInterval = 0;
        int videoId = 0;

        bool IsMotion() const { return blockMode == 1; }
    };

    std::vector<BreakpointInternalData> Data;
};

struct OffsetData {
    struct OffsetInternalData {
        QString endTime;
        std::vector<float> ratio;
        QString startTime;
        int distance_pixel = 0;
    };

    /// A text that is not a JSON array gives no entries.
    static OffsetData GetOffsetData(const QByteArray& json);
    QByteArray ToJsonString() const;

    std::vector<OffsetInternalData> Data;
};

} // namespace Korvato
