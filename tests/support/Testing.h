#pragma once

#include <QString>
#include <QStringList>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <vector>

QT_BEGIN_NAMESPACE
void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QByteArray& bytes, std::ostream* out);
QT_END_NAMESPACE

/// A path below the root of the checkout, and the path of one of the project's executables.
QString SourcePath(const QString& relative);
QString ExecutablePath(const QString& name);

QByteArray ReadFile(const QString& path);
void WriteFile(const QString& path, const QByteArray& content);

/// A 16-bit PCM WAV file of these samples (from -1 to 1), interleaved for that many channels.
QByteArray WavFile(const std::vector<float>& samples, int rate, int channels = 1);
/// A quiet mono tone of that many seconds, as a WAV file: music whose length is all that counts.
QByteArray QuietTone(float seconds);

/// Runs the event loop until the condition holds. False when it does not in time.
[[nodiscard]] bool Eventually(const std::function<bool()>& condition,
                              std::chrono::milliseconds limit = std::chrono::seconds(20));

/// Collects the log, debug lines included, instead of printing it. Captures do not nest.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    Q_DISABLE_COPY_MOVE(LogCapture)

    QStringList Lines() const;
    bool Contains(const QString& text) const { return Lines().join('\n').contains(text); }

private:
    QtMessageHandler m_previous;
};
