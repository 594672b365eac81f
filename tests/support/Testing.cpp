/*
 * Gives the tests their common helpers for files, waiting, log lines and sound data. A failed open
 * is reported as a test failure at once. LogCapture works through Qt's process-wide message
 * handler, so its lines lie in variables of this file, behind a mutex.
 */
#include "Testing.h"

#include <QtEndian>

#include <QDir>
#include <QLoggingCategory>
#include <QMutex>
#include <QTest>

#include <cmath>

// GoogleTest finds PrintTo through the argument's namespace, so these must stand in Qt's, which
// the macros open if Qt was built with one.
QT_BEGIN_NAMESPACE
void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << testing::PrintToString(bytes.toStdString());
}
QT_END_NAMESPACE

QString SourcePath(const QString& relative)
{
    return QDir(KORVATO_SOURCE_DIR).filePath(relative);
}

QString ExecutablePath(const QString& name)
{
    return QDir(KORVATO_BIN_DIR).filePath(name);
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    // ASSERT_TRUE needs a function that returns void; here the test is marked as failed and the
    // caller gets empty bytes.
    EXPECT_TRUE(file.open(QFile::ReadOnly)) << qPrintable(path);
    return file.readAll();
}

void WriteFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QFile::WriteOnly)) << qPrintable(path);
    file.write(content);
}

bool Eventually(const std::function<bool()>& condition, std::chrono::milliseconds limit)
{
    return QTest::qWaitFor(condition, int(limit.count()));
}

namespace {
QMutex capturedLock;
QStringList captured;
} // namespace

LogCapture::LogCapture()
    : m_previous(qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& line) {
        // Any thread may log, and the handler runs on the thread that does.
        const QMutexLocker locker(&capturedLock);
        captured << line;
    }))
{
    QLoggingCategory::setFilterRules("korvato=true");
}

LogCapture::~LogCapture()
{
    QLoggingCategory::setFilterRules({});
    qInstallMessageHandler(m_previous);
    captured.clear();
}

QStringList LogCapture::Lines() const
{
    const QMutexLocker locker(&capturedLock);
    return captured;
}

QByteArray WavFile(const std::vector<float>& samples, int rate, int channels)
{
    QByteArray out;
    const auto add = [&out](auto value) {
        // Makes room at the end, then fills it with the lowest byte first on any host.
        out += QByteArray(sizeof value, 0);
        qToLittleEndian(value, out.data() + out.size() - qsizetype(sizeof value));
    };
    // Two bytes a sample, with the samples of all channels counted: 8000 samples give 16000 data
    // bytes and a RIFF size of 16036.
    const auto dataBytes = quint32(samples.size() * 2);
    out += "RIFF";
    add(quint32(36 + dataBytes));
    out += "WAVEfmt ";
    add(quint32(16));
    add(quint16(1));
    add(quint16(channels));
    add(quint32(rate));
    add(quint32(rate * channels * 2));
    add(quint16(channels * 2));
    add(quint16(16));
    out += "data";
    add(dataBytes);
    // Without the clamp a sample beyond 1 would overflow 16 bits.
    for (const float sample : samples)
        add(qint16(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767)));
    return out;
}

QByteArray QuietTone(float seconds)
{
    constexpr int Rate = 8000;
    std::vector<float> samples(size_t(std::lround(seconds * Rate)));
    // At 8000 samples a second, steps of 0.3 radians make a tone of about 382 Hz.
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = 0.03f * std::sin(float(i) * 0.3f);
    return WavFile(samples, Rate);
}
