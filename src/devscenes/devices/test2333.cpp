#include "test2333.h"

#include "device/payment/ALiPayMobileCall.h"
#include "platform/engine/Log.h"
#include "shell/GameEntry.h"

void test2333::Start()
{
    ALiPayMobileCall* const payment = ALiPayMobileCall::instance();
    if (!payment) {
        input2.setText(GameEntry::GetLocalText("The payment bridge is not in this scene"));
        btn.setInteractable(false);
        return;
    }
    payment->PayResult = WhileAlive([this](const QString& result) { input2.setText(result); });
    btn.OnClick(this, [this] { Pay(); });
}

void test2333::Pay()
{
    ALiPayMobileCall* const payment = ALiPayMobileCall::instance();
    if (!payment)
        return;
    input2.setText({});
    try {
        payment->CallAliPay(input.text());
    } catch (const std::exception& error) {
        input2.setText(GameEntry::GetLocalText("The payment could not start: %1").arg(QString::fromUtf8(error.what())));
    }
}
