/*
 * Passes each message to one Qt logging category, with noquote so that the text appears without
 * added quotation marks or escapes.
 */
#include "Log.h"

#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(korvato, "korvato", QtWarningMsg)
}

void Log::Debug(const QString& text)
{
    qCDebug(korvato).noquote() << text;
}

void Log::Info(const QString& text)
{
    qCInfo(korvato).noquote() << text;
}

void Log::Warning(const QString& text)
{
    qCWarning(korvato).noquote() << text;
}

void Log::Error(const QString& text)
{
    qCCritical(korvato).noquote() << text;
}
