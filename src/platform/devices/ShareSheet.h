#pragma once

#include "Devices.h"

/// The system's way of handing a text or a picture to another program.
class ShareSheet : public Device {
public:
    virtual void ShareText(const QString& text) = 0;
    /// A picture or video in a file.
    virtual void ShareMedia(const QString& path) = 0;
};

/// A desktop has no share sheet: a text goes to the clipboard and a picture opens in the user's viewer, from where it
/// can be passed on. The user is told which.
class LinuxShareSheet final : public ShareSheet {
public:
    explicit LinuxShareSheet(DeviceNotice notice);

    void ShareText(const QString& text) override;
    void ShareMedia(const QString& path) override;

private:
    const DeviceNotice m_notice;
};

/// Where this installation came from: the channel code and the data bound to the link that led to it.
struct InstallData {
    QString channelCode;
    QString bindData;
};

/// Attributes installations to the links that led to them.
class InstallAttribution : public Device {
public:
    virtual void Init() = 0;
    /// Answers once, on the main thread, within the time-out.
    virtual void GetInstall(int timeOutSeconds, std::function<void(const InstallData&)> answer) = 0;
    virtual void ReportRegister() = 0;
};

/// Installed from a package, the app came from no link: it answers with empty data, and reports to nobody.
class LinuxInstallAttribution final : public InstallAttribution {
public:
    void Init() override {}
    void GetInstall(int timeOutSeconds, std::function<void(const InstallData&)> answer) override;
    void ReportRegister() override {}
};
