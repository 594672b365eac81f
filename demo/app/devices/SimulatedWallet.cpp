/*
 * Intercepts the payment call on its way to the desktop host and plays the wallet in a popup. Call
 * shows the order, Approve posts it to the backend, and Answer sends the outcome back as a message
 * in the payment service's text form. Cancelling, a missing popup and a failed request also end in
 * an Answer, so the payer is told of them too.
 */
#include "SimulatedWallet.h"

#include "platform/framework/forms/UIPopup.h"

#include <QNetworkReply>
#include <QUrlQuery>

namespace {

const QLatin1String Receiver("ALiPayMobileCall");

} // namespace

SimulatedWalletHost::SimulatedWalletHost(QString backendAddress, DeviceNotice notice)
    : m_desktop(std::move(notice))
    , m_backendAddress(std::move(backendAddress))
{
}

QString SimulatedWalletHost::Result(const QString& status, const QString& memo)
{
    return "resultStatus={" + status + "};memo={" + memo + "};result={}";
}

void SimulatedWalletHost::Answer(const QString& status, const QString& memo)
{
    SendMessage(Receiver, "AliPayResult", Result(status, memo));
}

void SimulatedWalletHost::Call(const HostObject& object, const QString& method, const QVariantList& arguments)
{
    if (method != "aliPay") {
        m_desktop.Call(object, method, arguments);
        return;
    }
    // The order text is the stand-in's: "orderUuid=...&amount=...".
    const QString order = arguments.value(0).toString();
    UIPopup* const popup = UIPopup::GetPopup(PopupName);
    if (!popup) {
        Answer("4000", "The simulated wallet cannot be shown");
        return;
    }
    // The order is parsed as a URL query: "orderUuid=7&amount=12.5" shows "¥12.5".
    const QString amount = QUrlQuery(order).queryItemValue("amount");
    popup->SetLabelsTexts({"Simulated wallet", "¥" + amount});
    // The first callback cancels and the second approves, so this order has to match the popup's
    // buttons.
    popup->SetButtonsCallbacks(
        {[] { Answer("6001", "Cancelled in the simulated wallet"); }, [this, order] { Approve(order); }});
    popup->Show();
}

void SimulatedWalletHost::Approve(const QString& order)
{
    QNetworkRequest request(QUrl(m_backendAddress + "/wallet/settle"));
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    QNetworkReply* const reply = m_network.post(request, order.toUtf8());
    // The finished signal also comes after an error, so one handler covers both outcomes. The
    // reply is released with deleteLater because it is still emitting the signal here.
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply] {
        reply->deleteLater();
        if (reply->error() == QNetworkReply::NoError)
            Answer("9000", "Approved in the simulated wallet");
        else
            Answer("4000", "The simulated wallet could not reach the backend");
    });
}
