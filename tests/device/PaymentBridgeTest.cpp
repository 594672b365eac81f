/*
 * Checks how a payment result text is split into its parts and which toast a status code gives,
 * both through static functions that need no scene.
 */
#include "device/payment/ALiPayMobileCall.h"
#include "tests/support/Testing.h"

namespace {

TEST(PaymentBridge, ResultTextsSplitIntoTheirPartsWithInnerBracesKept)
{
    const AlipayReturnData data =
        ALiPayMobileCall::Deserialize("resultStatus={9000};memo={done};result={a{b}c};extendInfo={x}");
    EXPECT_EQ(data.resultStatus, "9000");
    EXPECT_EQ(data.memo, "done");
    EXPECT_EQ(data.result, "a{b}c");
    EXPECT_EQ(data.extendInfo, "x");

    const AlipayReturnData bare = ALiPayMobileCall::Deserialize("no markers at all");
    EXPECT_TRUE(bare.resultStatus.isEmpty());
    EXPECT_TRUE(bare.result.isEmpty());
    // A value without its closing brace reads as empty, and of two equal keys the later one wins.
    EXPECT_EQ(ALiPayMobileCall::Auszug("memo={unclosed"), "");
    EXPECT_EQ(ALiPayMobileCall::Deserialize("resultStatus={1};resultStatus={2}").resultStatus, "2");
}

TEST(PaymentBridge, EachStatusHasItsToastAndAnUnlistedOneNamesItsCode)
{
    // An empty status counts as unlisted, so its toast ends at the colon.
    const std::pair<QString, QString> cases[] = {
        {"9000", "订单支付成功"},       {"6001", "用户中途取消"}, {"4000", "订单支付失败"},
        {"5000", "重复请求"},           {"6002", "网络连接出错"}, {"1234", "未知错误问题，错误码：1234"},
        {"", "未知错误问题，错误码："},
    };
    for (const auto& [status, toast] : cases)
        EXPECT_EQ(ALiPayMobileCall::StatusText(status), toast) << qPrintable(status);
}

} // namespace
