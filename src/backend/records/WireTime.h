#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

/// Dates and time spans as the backend writes them, whatever the locale.
namespace WireTime {

QString ToText(const QDateTime& time); ///< "yyyy-MM-dd HH:mm:ss"
QString ToText(QDate date);            ///< "yyyy-MM-dd"

/// Year, month and day with "-" or "/", then perhaps a time after a blank or a "T". Invalid for any other text.
QDateTime ParseDateTime(const QString& text);

/// The seconds of "[days.]h:m[:s[.fraction]]", or of a bare number of days; none for any other text.
std::optional<double> ParseSpan(const QString& text);

} // namespace WireTime
