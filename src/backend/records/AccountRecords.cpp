#include "AccountRecords.h"

#include "WireTime.h"
#include "platform/engine/Log.h"

void InsertUserOnlineTime::AddOnlineEndTime(double seconds)
{
    const QDateTime end = WireTime::ParseDateTime(onlineEndTime);
    if (!end.isValid())
        throw Error("Not a date and time: " + onlineEndTime);
    // The server's wall clock, not ours: counted in UTC, no change of summer time gets in between.
    onlineEndTime = WireTime::ToText(QDateTime(end.date(), end.time(), Qt::UTC).addMSecs(qRound64(seconds * 1000)));
}
