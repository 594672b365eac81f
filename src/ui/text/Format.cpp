#include "Format.h"

#include "platform/framework/Texts.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {

/// Grouped thousands and a point for decimals, in both languages.
const QLocale& Digits()
{
    static const QLocale locale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

/// Whole seconds, rounded down; less than nothing, or not a number, is nothing.
qint64 WholeSeconds(double seconds)
{
    return std::isfinite(seconds) && seconds > 0 ? qint64(std::floor(std::min(seconds, 1e15))) : 0;
}

QString TwoDigits(qint64 value)
{
    return QString("%1").arg(value, 2, 10, QChar('0'));
}

} // namespace

QString Format::Clock(double seconds)
{
    const qint64 whole = WholeSeconds(seconds);
    const QString minutesAndSeconds = TwoDigits(whole / 60 % 60) + ':' + TwoDigits(whole % 60);
    return whole < 3600 ? minutesAndSeconds : QString::number(whole / 3600) + ':' + minutesAndSeconds;
}

QString Format::MinutesClock(double seconds)
{
    const qint64 whole = WholeSeconds(seconds);
    return TwoDigits(whole / 60) + ':' + TwoDigits(whole % 60);
}

QString Format::HoursClock(double seconds)
{
    const qint64 whole = WholeSeconds(seconds);
    return TwoDigits(whole / 3600) + ':' + TwoDigits(whole / 60 % 60) + ':' + TwoDigits(whole % 60);
}

QString Format::ClipLength(double seconds)
{
    const qint64 whole = WholeSeconds(seconds);
    return TwoDigits(whole / 60 % 60) + "'" + TwoDigits(whole % 60) + "''";
}

QString Format::Duration(double seconds)
{
    const qint64 whole = WholeSeconds(seconds);
    if (whole < 60)
        return Texts::Lookup(TEXT_KEY("%1 s")).arg(whole);
    const qint64 minutes = qint64(std::llround(seconds / 60));
    if (minutes < 60)
        return Texts::Lookup(TEXT_KEY("%1 min")).arg(minutes);
    if (minutes % 60 == 0)
        return Texts::Lookup(TEXT_KEY("%1 h")).arg(minutes / 60);
    return Texts::Lookup(TEXT_KEY("%1 h %2 min")).arg(minutes / 60).arg(minutes % 60);
}

QString Format::Date(const QDate& date)
{
    const QString key = TEXT_KEY("DatePattern");
    const QString pattern = Texts::Lookup(key);
    // Without a dictionary, the key is no pattern.
    return date.isValid() ? date.toString(pattern == key ? "yyyy-MM-dd" : pattern) : QString();
}

QString Format::NumericDate(const QDate& date)
{
    return date.isValid() ? date.toString("yyyy-MM-dd") : QString();
}

QString Format::DateTime(const QDateTime& time)
{
    return time.isValid() ? Date(time.date()) + ' ' + TimeOfDay(time.time()) : QString();
}

QString Format::TimeOfDay(const QTime& time)
{
    return time.isValid() ? time.toString("HH:mm") : QString();
}

QString Format::Price(double amount)
{
    return Texts::Lookup(TEXT_KEY("PriceUnit")) + Decimal(amount, 2);
}

QString Format::Price(double amount, const QString& currency)
{
    return currency.isEmpty() ? Price(amount) : currency + ' ' + Decimal(amount, 2);
}

QString Format::Count(qint64 count)
{
    return Digits().toString(count);
}

QString Format::Decimal(double value, int decimals)
{
    if (!std::isfinite(value))
        return "0";
    QString text = Digits().toString(value, 'f', std::max(decimals, 0));
    if (text.contains('.')) {
        while (text.endsWith('0'))
            text.chop(1);
        if (text.endsWith('.'))
            text.chop(1);
    }
    return text == "-0" ? "0" : text;
}
