#pragma once

#include <QString>

#include <exception>
#include <stdexcept>

/// The app's log, in the category "korvato". Debug and info lines are off unless QT_LOGGING_RULES="korvato=true".
namespace Log {
void Debug(const QString& text);
void Info(const QString& text);
void Warning(const QString& text);
void Error(const QString& text);
} // namespace Log

/// What the app's code throws when it cannot go on.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message)
        : std::runtime_error(message.toStdString())
    {
    }
};

/// Runs app code on behalf of Qt or the frame loop: an exception ends that code with a log line, and nothing else.
void Guard(auto&& work)
{
    try {
        work();
    } catch (const std::exception& error) {
        Log::Error(QString("Unhandled error: ") + error.what());
    }
}
