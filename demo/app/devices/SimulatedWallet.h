#pragma once

#include "platform/devices/HostBridge.h"

#include <QNetworkAccessManager>

/// The host of the demo: the desktop's, with a simulated wallet behind the payment plug-in. The wallet shows the order
/// and lets the user approve or cancel; an approval tells the stand-in backend, which then delivers what was bought.
class SimulatedWalletHost final : public HostBridge {
public:
    static inline const QString PopupName = "SimulatedWallet";

    SimulatedWalletHost(QString backendAddress, DeviceNotice notice);

    HostObject CurrentActivity() override { return m_desktop.CurrentActivity(); }
    HostObject CreateObject(const QString& className) override { return m_desktop.CreateObject(className); }
    void Call(const HostObject& object, const QString& method, const QVariantList& arguments) override;
    void CallStatic(const HostObject& object, const QString& method, const QVariantList& arguments) override
    {
        m_desktop.CallStatic(object, method, arguments);
    }

    /// What the wallet answers, in the payment service's form.
    static QString Result(const QString& status, const QString& memo);

private:
    void Approve(const QString& order);
    static void Answer(const QString& status, const QString& memo);

    LinuxHostBridge m_desktop;
    const QString m_backendAddress;
    QNetworkAccessManager m_network;
};
