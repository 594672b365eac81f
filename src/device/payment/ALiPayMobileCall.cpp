/*
 * Passes an order to the host's payment plug-in and turns the text answer into a toast and a
 * callback. CallAliPay sets the plug-in up on first use; the answer enters later at AliPayResult,
 * which parses it, gives the raw text to PayResult, shows the status and then runs the handler
 * from SetPayaction. One handler is held at a time, so it must be set before the answer comes, and
 * a new one replaces the last.
 */
#include "ALiPayMobileCall.h"

#include "platform/engine/Log.h"
#include "shell/GameEntry.h"
#include "shell/forms/UIStack.h"

ALiPayMobileCall::~ALiPayMobileCall()
{
    // A newer instance may have taken the pointer in Awake, and must keep it.
    if (s_instance == this)
        s_instance = nullptr;
}

void ALiPayMobileCall::Awake()
{
    s_instance = this;
}

void ALiPayMobileCall::InitAliPay()
{
    HostBridge& host = Devices::Get<HostBridge>();
    try {
        _currentActivity = host.CurrentActivity();
        _pluginActivity = host.CreateObject(PluginClass);
    } catch (const std::exception&) {
        Log::Error("Can't Instance ALiPay");
        throw;
    }
    // Reached only when both host objects exist, so after a failure the next CallAliPay tries the
    // set-up again.
    IsInit = true;
    Log::Info("InitAliPay");
}

void ALiPayMobileCall::CallAliPay(const QString& orderInfo)
{
    // The signed order is the buyer's: only its length goes to the log.
    Log::Info(QString("CallAliPay: an order of %1 characters").arg(orderInfo.size()));
    if (!IsInit)
        InitAliPay();
    Devices::Get<HostBridge>().Call(_pluginActivity, "aliPay",
                                    {orderInfo, QVariant::fromValue(_currentActivity.className)});
}

void ALiPayMobileCall::SetPayaction(const QObject* owner, std::function<void(bool)> action)
{
    m_payactionOwner = owner;
    m_payaction = std::move(action);
}

QString ALiPayMobileCall::Auszug(const QString& part)
{
    // Takes the first opening and the last closing brace, so inner braces stay in the value. In
    // "resultStatus={9000}" they are at 13 and 18, which gives the 4 characters from 14: "9000".
    const qsizetype open = part.indexOf('{');
    const qsizetype close = part.lastIndexOf('}');
    if (open < 0 || close <= open)
        return {};
    return part.mid(open + 1, close - open - 1);
}

AlipayReturnData ALiPayMobileCall::Deserialize(const QString& text)
{
    AlipayReturnData data;
    for (const QString& part : text.split(';')) {
        // The keys are matched together with "={", so "resultStatus={" is not mistaken for
        // "result={".
        if (part.contains("resultStatus={"))
            data.resultStatus = Auszug(part);
        if (part.contains("memo={"))
            data.memo = Auszug(part);
        if (part.contains("result={"))
            data.result = Auszug(part);
        if (part.contains("extendInfo={"))
            data.extendInfo = Auszug(part);
    }
    return data;
}

QString ALiPayMobileCall::StatusText(const QString& resultStatus)
{
    static const QMap<QString, QString> texts{
        {"9000", "订单支付成功"},
        {"8000", "正在处理中，支付结果未知（有可能已经支付成功），请查询商家订单列表中订单的支付状态。"},
        {"6004", "支付结果未知（有可能已经支付成功），请查询商家订单列表中订单的支付状态。"},
        {"4000", "订单支付失败"},
        {"5000", "重复请求"},
        {"6001", "用户中途取消"},
        {"6002", "网络连接出错"}};
    // A status outside the table, even an empty one, gets the unknown-error text with the code
    // appended.
    return texts.value(resultStatus, "未知错误问题，错误码：" + resultStatus);
}

void ALiPayMobileCall::AliPayResult(const QString& result)
{
    const AlipayReturnData data = Deserialize(result);
    // The result carries the signed order: the status alone goes to the log.
    Log::Info("ALiPayResult: resultStatus " + data.resultStatus);
    if (PayResult)
        PayResult(result);
    const QString text = data.resultStatus == "9000" ? QString("支付成功") : StatusText(data.resultStatus);
    Log::Info(text);
    GameEntry::UIStack->ShowToastPopWidthLocalText(StatusText(data.resultStatus));
    // Every result ends the waiting payment, unless its pop-up is gone.
    if (m_payaction && m_payactionOwner)
        m_payaction(true);
}
