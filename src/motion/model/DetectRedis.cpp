#include "DetectRedis.h"

#include "EngineDefine.h"

using namespace Korvato;

namespace {

/// False when a row is short or holds something other than numbers.
template <std::size_t Length>
bool ReadRows(const QJsonArray& json, qsizetype count, std::vector<std::array<float, Length>>& rows)
{
    rows.resize(count);
    for (qsizetype i = 0; i < count; ++i) {
        const QJsonArray row = json.at(i).toArray();
        for (std::size_t column = 0; column < Length; ++column) {
            float& number = rows[i][column] = std::numeric_limits<float>::quiet_NaN();
            Json::Read(row.at(qsizetype(column)), number);
            if (std::isnan(number))
                return false;
        }
    }
    return true;
}

std::optional<SSIModel> ReadFrame(const QJsonObject& json)
{
    SSIModel frame;
    const QJsonArray angle = json.value(QLatin1String("angle")).toArray();
    if (!ReadRows(json.value(QLatin1String("keypoints")).toArray(), KeyPointIndex::Count, frame.keypoints)
        || angle.size() > std::ssize(EngineDefine::FullBodyBones) || !ReadRows(angle, angle.size(), frame.angle))
        return std::nullopt;
    Json::Read(json.value(QLatin1String("gravity")), frame.gravity);
    return frame;
}

} // namespace

void SSIFrames::Insert(const QString& stamp, SSIModel frame)
{
    const TimeSpan time = EngineUtils::CvtTime2TimeSpan(stamp);
    m_first = std::min(m_first, time);
    m_last = std::max(m_last, time);
    m_frames.insert_or_assign(m_frames.end(), stamp, std::move(frame));
}

const SSIModel* SSIFrames::Find(const QString& stamp) const
{
    const auto found = m_frames.find(stamp);
    return found != m_frames.end() ? &found->second : nullptr;
}

template <>
void Json::Read(const QJsonValue& json, SSIFrames& value)
{
    const QJsonObject frames = json.toObject();
    for (auto entry = frames.begin(); entry != frames.end(); ++entry) {
        if (auto frame = ReadFrame(entry.value().toObject()))
            value.Insert(entry.key(), std::move(*frame));
    }
}

template void Json::Read(const QJsonValue&, DetectRedis&);
