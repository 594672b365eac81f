/*
 * Converts sheet music to and from JSON and places notes in time.
 */
#include "EditData.h"

#include "platform/engine/Json.h"

namespace WallComing {

std::optional<float> EditData::NoteTime(const Note& note) const
{
    const qint64 stepsPerMinute = qint64(BPM) * qint64(LPB);
    if (stepsPerMinute <= 0)
        return std::nullopt;
    // At BPM 120 and LPB 4 there are 480 steps a minute, so num 8 falls at 1 second.
    return float(60.0 / double(stepsPerMinute) * note.num);
}

std::optional<EditData> ReadEditData(const QByteArray& text)
{
    return Json::FromText<EditData>(text);
}

QByteArray WriteEditData(const EditData& data)
{
    return Json::Indented(Json::ToText(data));
}

} // namespace WallComing
