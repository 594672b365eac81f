/*
 * Converts recordings of reference poses, and lists of offsets, between JSON text and typed
 * records. Reading a recording takes two steps: Deserialize gives loose rows of floats for each
 * stamp, then CvtSerializablelDataToInternalData checks their lengths before anything is indexed.
 * Serialize goes the opposite way without checks, since typed frames always yield complete rows.
 */
#include "SSIData.h"

#include "EngineDefine.h"
#include "platform/engine/Json.h"

namespace Korvato {

BOOST_DESCRIBE_STRUCT(SSIData::SSISerializablelData, (), (angle, gravity, humanid, keypoints))
BOOST_DESCRIBE_STRUCT(OffsetData::OffsetInternalData, (), (endTime, ratio, startTime, distance_pixel))

SSIData SSIData::CreateSSIData(const QByteArray& json)
{
    SSIData document;
    for (const auto& [stamp, stored] : Deserialize(json)) {
        // A refused frame is skipped alone; the others are still kept.
        if (auto frame = CvtSerializablelDataToInternalData(stored))
            document.Data.emplace(stamp, std::move(*frame));
    }
    return document;
}

std::map<QString, SSIData::SSISerializablelData> SSIData::Deserialize(const QByteArray& json)
{
    std::map<QString, SSISerializablelData> frames;
    // Text that does not parse, or whose root is not an object, becomes an empty object, so the
    // loop does not run.
    const QJsonObject document = Json::Parse(json).value_or(QJsonValue()).toObject();
    for (auto entry = document.begin(); entry != document.end(); ++entry) {
        // Checked first because frames[...] would create an empty frame for the key.
        if (entry.value().isObject())
            Json::Read(QJsonValue(entry.value()), frames[entry.key()]);
    }
    return frames;
}

QByteArray SSIData::Serialize(const std::map<QString, SSIInternalData>& frames)
{
    std::map<QString, SSISerializablelData> stored;
    for (const auto& [stamp, frame] : frames)
        stored.emplace(stamp, CvtInternalDataToSerializablelData(frame));
    return Json::ToText(stored);
}

std::optional<SSIData::SSIInternalData> SSIData::CvtSerializablelDataToInternalData(const SSISerializablelData& frame)
{
    // Gravity may be missing and then stays (0, 0), but one lone number is no point. Fewer angle
    // rows than bones are accepted, more are not.
    if (frame.gravity.size() == 1 || frame.angle.size() > EngineDefine::FullBodyBones.size())
        return std::nullopt;

    SSIInternalData result{.humanid = frame.humanid};
    if (!frame.gravity.empty())
        result.gravity = {frame.gravity[0], frame.gravity[1]};
    for (const std::vector<float>& row : frame.angle) {
        if (row.size() < 4)
            return std::nullopt;
        // The row {90, 0.8, 0.4, 0.6} becomes position (0.4, 0.6), angle 90 and reliability 0.8.
        // Further columns are ignored.
        result.angle.push_back({{row[2], row[3]}, row[0], row[1]});
    }
    for (const std::vector<float>& row : frame.keypoints) {
        if (row.size() < 3)
            return std::nullopt;
        result.keypoints.push_back({{row[0], row[1], 0}, row[2]});
    }
    return result;
}

SSIData::SSISerializablelData SSIData::CvtInternalDataToSerializablelData(const SSIInternalData& frame)
{
    SSISerializablelData result{.gravity = {frame.gravity.x(), frame.gravity.y()}, .humanid = frame.humanid};
    for (const BoneAngle& bone : frame.angle)
        result.angle.push_back({bone.Angle, bone.Reliability, bone.BonePosition.x(), bone.BonePosition.y()});
    // The depth is not stored; reading sets it to 0.
    for (const KeyPoint& point : frame.keypoints)
        result.keypoints.push_back({point.Position.x(), point.Position.y(), point.Reliability});
    return result;
}

OffsetData OffsetData::GetOffsetData(const QByteArray& json)
{
    return {Json::FromText<decltype(Data)>(json).value_or(decltype(Data){})};
}

QByteArray OffsetData::ToJsonString() const
{
    return Json::ToText(Data);
}

} // namespace Korvato
