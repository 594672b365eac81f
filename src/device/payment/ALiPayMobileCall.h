#pragma once

#include "platform/devices/HostBridge.h"
#include "platform/engine/Behaviour.h"

#include <QPointer>

/// The parts of the payment service's result text; missing parts stay empty.
struct AlipayReturnData {
    QString resultStatus;
    QString memo;
    QString result;
    QString extendInfo;
};

/// Hands a backend-signed order to the host's payment plug-in and takes its answer, the host's message AliPayResult.
/// It lives on the main scene's object "ALiPayMobileCall", which the plug-in addresses.
class ALiPayMobileCall : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    static inline const QString ObjectName = "ALiPayMobileCall";
    static inline const QString PluginClass = "com.example.alipay.MainActivity";

    ~ALiPayMobileCall() override;
    static ALiPayMobileCall* instance() { return s_instance; }

    /// Throws when the host has no plug-in: the payment does not start.
    void InitAliPay();
    void CallAliPay(const QString& orderInfo);
    Q_INVOKABLE void AliPayResult(const QString& result);

    /// The waiting payment's end handler, which dies with its owner.
    void SetPayaction(const QObject* owner, std::function<void(bool)> action);

    static AlipayReturnData Deserialize(const QString& text);
    static QString Auszug(const QString& part);
    /// The toast for a result status.
    static QString StatusText(const QString& resultStatus);

    std::function<void(const QString&)> PayResult;
    bool IsInit = false;

protected:
    void Awake() override;

private:
    static inline ALiPayMobileCall* s_instance = nullptr;
    HostObject _pluginActivity;
    HostObject _currentActivity;
    QPointer<const QObject> m_payactionOwner;
    std::function<void(bool)> m_payaction;
};
