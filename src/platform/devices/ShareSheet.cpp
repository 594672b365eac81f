/*
 * Shares text through the clipboard and a file through the system's URL opener, then tells the
 * user the outcome through m_notice.
 */
#include "ShareSheet.h"

#include "SystemServices.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTimer>
#include <QUrl>

LinuxShareSheet::LinuxShareSheet(DeviceNotice notice)
    : m_notice(std::move(notice))
{
}

void LinuxShareSheet::ShareText(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    m_notice("Copied. Paste it wherever you would like to share it");
}

void LinuxShareSheet::ShareMedia(const QString& path)
{
    const bool opened = Devices::Get<SystemServices>().OpenUrl(QUrl::fromLocalFile(path));
    m_notice(opened ? "The picture is open in your viewer, to share from there" : "Sharing failed!");
}

void LinuxInstallAttribution::GetInstall(int, std::function<void(const InstallData&)> answer)
{
    // The zero timer defers the answer to the event loop, so it never runs inside GetInstall.
    QTimer::singleShot(0, [answer = std::move(answer)] { Guard([&] { answer({}); }); });
}
