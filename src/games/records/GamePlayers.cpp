#include "GamePlayers.h"

#include "UserNameManager.h"
#include "platform/engine/Log.h"

#include <QDateTime>

namespace {

const QDate FirstDay(1, 1, 1);

} // namespace

qint64 GameTicks::FromDateTime(const QDateTime& local)
{
    return (local.date().toJulianDay() - FirstDay.toJulianDay()) * PerDay
         + qint64(local.time().msecsSinceStartOfDay()) * 10'000;
}

qint64 GameTicks::Now()
{
    return FromDateTime(QDateTime::currentDateTime());
}

QString GameTicks::Format(qint64 ticks)
{
    const qint64 days = ticks / PerDay;
    const qint64 minutes = ticks % PerDay / 600'000'000;
    const QDate date = FirstDay.addDays(days);
    return QString("%1.%2 %3:%4")
        .arg(date.month(), 2, 10, QChar('0'))
        .arg(date.day(), 2, 10, QChar('0'))
        .arg(minutes / 60, 2, 10, QChar('0'))
        .arg(minutes % 60, 2, 10, QChar('0'));
}

void InitPlayer(GamePlayer& player)
{
    player.Score = 0;
    player.Name = UserNameManager::UserName();
    player.DateTimeTicks = GameTicks::Now();
    Log::Info("创建玩家 " + player.Name);
}
