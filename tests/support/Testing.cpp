#include "Testing.h"

#include <QDir>
#include <QLoggingCategory>
#include <QMutex>
#include <QTest>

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
