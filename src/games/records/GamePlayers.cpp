/*
 * Stamps new run records with the user's name and the local time, and turns such stamps into text.
 */
#include "GamePlayers.h"

#include "UserNameManager.h"
#include "platform/engine/Log.h"
#include "ui/text/Format.h"

#include <QDateTime>

namespace {

const QDate FirstDay(1, 1, 1);

} // namespace

// A millisecond is 10'000 steps, so 00:00:01 on 2 January of year 1 gives 864'010'000'000.
qint64 GameTicks::FromDateTime(const QDateTime& local)
{
    return (local.date().toJulianDay() - FirstDay.toJulianDay()) * PerDay
         + qint64(local.time().msecsSinceStartOfDay()) * 10'000;
}

qint64 GameTicks::Now()
{
    return FromDateTime(QDateTime::currentDateTime());
}

// A minute is 600'000'000 steps; seconds are dropped, so 01:30:59 leaves 90 minutes and shows as
// 01:30.
QString GameTicks::Format(qint64 ticks)
{
    const qint64 days = ticks / PerDay;
    const qint64 minutes = ticks % PerDay / 600'000'000;
    const QDate date = FirstDay.addDays(days);
    return date.toString("MM.dd") + ' ' + ::Format::TimeOfDay(QTime(int(minutes / 60), int(minutes % 60)));
}

void InitPlayer(GamePlayer& player)
{
    player.Score = 0;
    player.Name = UserNameManager::UserName();
    player.DateTimeTicks = GameTicks::Now();
    Log::Info("创建玩家 " + player.Name);
}
