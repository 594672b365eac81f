#pragma once

#include <QDateTime>
#include <QObject>
#include <QtQml/qqmlregistration.h>

/// How the app writes numbers: durations, clocks, dates, prices and counts, the same on every page and in every game.
/// The words and patterns come from the dictionary, so that each language writes them its own way; the digits are the
/// same in both. In the layouts: Format.clock(seconds), Format.price(yuan) and so on.
class Format : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// A time on a clock that counts up or down, in whole seconds rounded down: "04:07", and from an hour on
    /// "1:04:07". Less than nothing, or not a number, is "00:00".
    static QString Clock(double seconds);
    /// A clock of minutes and seconds alone, as a countdown of a game or a video shows it: "04:07"; the minutes go
    /// past 59, so that an hour reads "60:00".
    static QString MinutesClock(double seconds);
    /// A clock with the hours always in two digits or more: "00:04:07", "27:01:02".
    static QString HoursClock(double seconds);
    /// The length of a clip or a level in minutes and seconds with their marks: "05'30''"; hours are not shown.
    static QString ClipLength(double seconds);
    /// A length of time in words, to the second below a minute and to the nearest minute from then on: "45 s",
    /// "12 min", "1 h 5 min", "2 h".
    static QString Duration(double seconds);
    /// A day: "29 Dec 2026", "2026年12月29日".
    static QString Date(const QDate& date);
    /// A day in digits alone, where a page lines days up: "2026-12-29".
    static QString NumericDate(const QDate& date);
    /// A day and the time of it to the minute: "29 Dec 2026 14:05".
    static QString DateTime(const QDateTime& time);
    /// A time of day to the minute: "14:05".
    static QString TimeOfDay(const QTime& time);
    /// An amount of money with its unit, rounded to the cent, without the zeros after the point: "¥68", "¥29.9".
    static QString Price(double amount);
    /// An amount of money in a currency that a record names, with a space between: "CNY 68".
    static QString Price(double amount, const QString& currency);
    /// A count, its thousands grouped: "12,345".
    static QString Count(qint64 count);
    /// A figure with at most that many decimals, without the zeros after the point: "3.5", "120".
    static QString Decimal(double value, int decimals = 1);

    Q_INVOKABLE QString clock(double seconds) const { return Clock(seconds); }
    Q_INVOKABLE QString minutesClock(double seconds) const { return MinutesClock(seconds); }
    Q_INVOKABLE QString duration(double seconds) const { return Duration(seconds); }
    Q_INVOKABLE QString date(const QDateTime& time) const { return Date(time.date()); }
    Q_INVOKABLE QString dateTime(const QDateTime& time) const { return DateTime(time); }
    Q_INVOKABLE QString timeOfDay(const QDateTime& time) const { return TimeOfDay(time.time()); }
    Q_INVOKABLE QString price(double amount) const { return Price(amount); }
    Q_INVOKABLE QString count(double count) const { return Count(qint64(count)); }
    Q_INVOKABLE QString decimal(double value, int decimals = 1) const { return Decimal(value, decimals); }
};
