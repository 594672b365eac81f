/*
 * Reads the reference frames of a course from JSON, stores them by time stamp and can mirror them
 * for a user who moves as in a mirror. A frame is checked as a whole while it is read, so one bad
 * row drops that frame and leaves its neighbours.
 */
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
            // NaN marks a number that has not been read; if it is still there after the read, the
            // row is rejected.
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
    // Exactly 20 key point rows are read, and a shorter list fails. Angles may be fewer than ten
    // or absent, but more than ten reject the frame.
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
    // The span starts inverted, so the first stamp sets both ends and an empty segment spans no
    // time.
    m_first = std::min(m_first, time);
    m_last = std::max(m_last, time);
    // The end hint makes insertion cheap when stamps arrive in ascending order. A repeated stamp
    // replaces the earlier frame.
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

// The header declares this instantiation extern, so the definition has to be emitted here for
// other users to link.
template void Json::Read(const QJsonValue&, DetectRedis&);

void MirrorReference(DetectRedis& reference)
{
    // The foot tips keep their rows, as do the nose and the middle of the shoulders.
    constexpr std::pair<int, int> sides[] = {
        {KeyPointIndex::RightEye, KeyPointIndex::LeftEye},
        {KeyPointIndex::RightEar, KeyPointIndex::LeftEar},
        {KeyPointIndex::RightShoulder, KeyPointIndex::LeftShoulder},
        {KeyPointIndex::RightElbow, KeyPointIndex::LeftElbow},
        {KeyPointIndex::RightWrist, KeyPointIndex::LeftWrist},
        {KeyPointIndex::RightHip, KeyPointIndex::LeftHip},
        {KeyPointIndex::RightKnee, KeyPointIndex::LeftKnee},
        {KeyPointIndex::RightAnkle, KeyPointIndex::LeftAnkle},
    };
    // Feedback units carry times only: every reference frame lies in a replay unit.
    for (DetectBlockRedis& block : reference.detectBlockRediss) {
        for (VideoReplayUnitRedis& unit : block.replays) {
            // Only the frames change, not their stamps, so the stored span stays valid.
            for (auto& [stamp, frame] : unit.ssiModel) {
                frame.angle.clear();
                for (SSIModel::PointRow& row : frame.keypoints)
                    row[0] = SSIModel::Width - row[0];
                // After the reflection a right wrist lies where a left one belongs: from row 4 at
                // x 200 it moves to x 440 and then into row 7. Pairs missing a row are skipped.
                for (const auto& [a, b] : sides) {
                    if (std::size_t(std::max(a, b)) < frame.keypoints.size())
                        std::swap(frame.keypoints[std::size_t(a)], frame.keypoints[std::size_t(b)]);
                }
            }
        }
    }
}
