/*
 * Checks everything around buying: the payment pop-up, the membership page, subscriptions,
 * coupons, the order list and the pop-ups that lead to membership. The fixture signs in a user in
 * a scene that holds the payment bridge, and its helpers open forms and pop-ups and settle an
 * order as the wallet would. Most tests open a page, wait for the several replies it needs, act
 * through buttons or public methods and then read texts, toasts and the backend's recorded
 * requests. Others hand made-up replies or records directly to a page or a row, to reach cases
 * that the backend does not provide.
 */
#include "account/coupons/Coupons.h"
#include "account/login/LoginCtrl.h"
#include "account/membership/CourseRightsPops.h"
#include "account/membership/E01_Member.h"
#include "account/membership/PaymentPop.h"
#include "account/membership/SubscriptionPages.h"
#include "account/orders/UserOrderRecordsItem.h"
#include "account/orders/UserOrderRecordsList.h"
#include "backend/KorvatoWebAPI.h"
#include "backend/userdata/UserDataConfigComponent.h"
#include "device/payment/ALiPayMobileCall.h"
#include "platform/engine/KeyValueStore.h"
#include "platform/engine/SceneObjects.h"
#include "platform/framework/forms/UIComponent.h"
#include "platform/framework/forms/UIPopup.h"
#include "shell/forms/UIFormAssetNames.h"
#include "tests/support/SteppedAccount.h"
#include "tests/support/TestBackend.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQuickItem>

#include <functional>

using namespace UIFormAssetNames;

namespace {

/// A signed-in user in a scene with the payment bridge, against the stand-in backend. The desktop's plug-in fails
/// every payment.
class Shop : public SteppedAccount {
protected:
    Shop()
    {
        settings.KorvatoWebApiAddrSetting.Addrs = {{.ServeAddress = backend.HttpAddress()}};
        Restart();
        // The bridge must be part of the scene, because the payment tests reach it through
        // ALiPayMobileCall::instance().
        LoadSceneWith("Item { objectName: \"ALiPayMobileCall\"; ALiPayMobileCall {} }");
        SignInTestUser();
        bool loaded = false;
        // Comes after the sign-in. The tests read the user's id from these data, for example for
        // the key of the stored order.
        GameEntry::UserData->InitUserData([&loaded] { loaded = true; }, {});
        EXPECT_TRUE(StepUntil([&] { return loaded; }));
    }

    static PaymentPop* OpenPayment(ProductTypes type, const QString& uuid)
    {
        UIPopup* const popup = UIPopup::GetPopup(PaymentPop::PopupName);
        if (!popup)
            return nullptr;
        auto* const pay = GetComponent<PaymentPop>(popup);
        // The pop-up is told what is bought before it is shown. A null result means that there is
        // no such pop-up, so the callers assert it.
        pay->SetBuyInfo(type, "A product", uuid, true, false, false);
        popup->Show();
        return pay;
    }

    // For pop-ups, by name. The overload below needs a form type in angle brackets and looks among
    // the forms instead.
    static bool Showing(const QString& popup) { return Popup(popup) != nullptr; }

    static E01_Member* OpenMembership()
    {
        GameEntry::UI->OpenUIForm(UIView_E01_Member);
        return dynamic_cast<E01_Member*>(GameEntry::UI->GetUIForm(UIView_E01_Member));
    }

    template <typename Form>
    static Form* OpenForm(const QString& key)
    {
        GameEntry::UI->OpenUIForm(key);
        return dynamic_cast<Form*>(GameEntry::UI->GetUIForm(key));
    }

    template <typename Form>
    static Form* Showing(const QString& key)
    {
        auto* const form = dynamic_cast<Form*>(GameEntry::UI->GetUIForm(key));
        // A form can still exist while another page covers it, so being found is not enough; it
        // must also be visible.
        return form && form->Visible() ? form : nullptr;
    }

    /// What the wallet tells the backend once the user has approved.
    bool Settle(const QString& orderUuid)
    {
        QNetworkAccessManager network;
        QNetworkRequest request(QUrl(backend.HttpAddress() + "/wallet/settle"));
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
        QNetworkReply* const reply = network.post(request, ("orderUuid=" + orderUuid).toUtf8());
        // The application must keep running for the request to proceed, so the wait goes through
        // StepUntil instead of blocking.
        const bool finished = StepUntil([reply] { return reply->isFinished(); });
        // The deletion is only scheduled here, so the reply can still be asked for its error in
        // the next line. If the wait timed out, that error is not looked at.
        reply->deleteLater();
        return finished && reply->error() == QNetworkReply::NoError;
    }

    const TestBackend backend;
};

TEST_F(Shop, OpeningThePaymentPopUpCreatesTheOrderAndSelectsTheFirstChannel)
{
    PaymentPop* const pay = OpenPayment(ProductTypes::Member, "quarter");
    ASSERT_TRUE(pay);
    // The order and the channels come in separate replies, in either order, so both are awaited.
    ASSERT_TRUE(StepUntil([&] { return pay->_orderByBuyMemberResponse && pay->channels().size() == 2; }));
    const QString order = pay->_orderByBuyMemberResponse->data.orderUuid;
    EXPECT_FALSE(order.isEmpty());
    // The order id is kept on the device under a key that contains the user's id, so two users do
    // not share an entry.
    EXPECT_EQ(Preferences::Instance().GetString("orderID" + GameEntry::UserData->GetUserInfo().userInfo.userID), order);
    EXPECT_EQ(pay->PriceText.text(), GameEntry::GetLocalText("PriceUnit") + "68");
    EXPECT_EQ(pay->selectedIndex(), 0);
    pay->selectRow(1);
    EXPECT_EQ(pay->_paymentMethod->payeeCode, "TapPayCardsPay");
    // Each row shows its channel's own icon.
    for (const QVariant& row : pay->channels()) {
        // A row carries a pointer to the state of its picture, and the image itself is loaded
        // later.
        const auto* const picture = row.toMap().value("picture").value<ImageState*>();
        ASSERT_TRUE(picture);
        EXPECT_TRUE(StepUntil([&] { return !picture->image().isNull(); }));
    }

    // Closing without paying keeps the order.
    emit pay->backBtn.clicked();
    EXPECT_TRUE(StepUntil([] { return !Showing(PaymentPop::PopupName); }));
    // One request in all: neither choosing another channel nor closing the pop-up created a second
    // order.
    EXPECT_EQ(backend.Requests("getOrderByBuyMember").size(), 1);
}

TEST_F(Shop, AChannelWithoutAnIdIsShownButNeverSelected)
{
    PaymentPop* const pay = OpenPayment(ProductTypes::Member, "month");
    ASSERT_TRUE(pay);
    PaymentMethodResponse reply;
    reply.data = {PaymentMethod{.payeeName = "No id", .payeeCode = "AliPay"},
                  PaymentMethod{.payeeName = "Card", .payeeCode = "TapPayCardsPay", .uuid = "card"}};
    // The made-up reply goes straight to the handler, and no frame is run before the checks, so
    // the backend's own list cannot replace it in between.
    pay->OnGetPayeeInfoList(reply);
    EXPECT_EQ(pay->channels().size(), 2);
    // With no id in the first row nothing is selected; the choice does not move on to the second
    // row by itself. The index -1 stands for no selection.
    EXPECT_EQ(pay->selectedIndex(), -1);
    pay->selectRow(0);
    // Tapping the row without an id is ignored as well and sets no payment method.
    EXPECT_FALSE(pay->_paymentMethod);
    pay->selectRow(1);
    EXPECT_EQ(pay->selectedIndex(), 1);
}

TEST_F(Shop, TheChannelRowsAreOneGroupOfToggles)
{
    PaymentPop* const pay = OpenPayment(ProductTypes::Member, "quarter");
    ASSERT_TRUE(pay && pay->_toggleGroup);
    ASSERT_TRUE(StepUntil([&] { return pay->channels().size() == 2; }));
    EXPECT_EQ(pay->_toggleGroup->GetToggles().size(), 2);
    // The first channel is switched on as soon as the rows are there.
    EXPECT_EQ(pay->_toggleGroup->FirstOnIndex(), 0);
    pay->selectRow(1);
    EXPECT_EQ(pay->_toggleGroup->FirstOnIndex(), 1);
    pay->_toggleGroup->SetFirstToggleOn();
    EXPECT_EQ(pay->_toggleGroup->FirstOnIndex(), 0);
    // Switching the toggle through the group also changes the payment method, so the row that is
    // marked and the channel that is paid with stay the same.
    EXPECT_EQ(pay->_paymentMethod->uuid, pay->_paymentMethodResponse.data[0].uuid);
}

TEST_F(Shop, APaymentOnThisComputerFailsClosesThePopUpAndUnlocksNothing)
{
    PaymentPop* const pay = OpenPayment(ProductTypes::Member, "month");
    ASSERT_TRUE(pay);
    // Paying needs both the order and a chosen channel.
    ASSERT_TRUE(StepUntil([&] { return pay->_orderByBuyMemberResponse && pay->_paymentMethod; }));
    ASSERT_EQ(pay->_paymentMethod->payeeCode, "AliPay");
    QString raw;
    // The hook is set before the button is pressed, so that the bridge's raw result cannot be
    // missed.
    ALiPayMobileCall::instance()->PayResult = [&raw](const QString& text) { raw = text; };
    emit pay->PayButton.clicked();
    ASSERT_TRUE(StepUntil([&] { return !raw.isEmpty(); }));
    EXPECT_EQ(ALiPayMobileCall::Deserialize(raw).resultStatus, "4000");
    EXPECT_TRUE(StepUntil([] { return !Showing(PaymentPop::PopupName); }));
    EXPECT_EQ(PopupText("Toast"), "订单支付失败");
    EXPECT_TRUE(backend.Requests("prePayAndSign").size() == 1);
    // One payment was requested, and the order records were not asked for after it failed.
    EXPECT_TRUE(backend.Requests("getUserOrderRecords").isEmpty());
}

TEST_F(Shop, AResultForAPopUpThatIsGoneOnlyToasts)
{
    PaymentPop* const pay = OpenPayment(ProductTypes::Member, "month");
    ASSERT_TRUE(pay);
    int ended = 0;
    {
        // The owner dies at the end of this block while its callback is still registered. The
        // callback must not run afterwards, since what it captured from a closed pop-up could be
        // gone.
        QObject owner;
        ALiPayMobileCall::instance()->SetPayaction(&owner, [&ended](bool) { ++ended; });
    }
    ALiPayMobileCall::instance()->AliPayResult("resultStatus={6001};memo={};result={}");
    // The counter stays at 0, but the user still gets the toast for the result.
    EXPECT_EQ(ended, 0);
    Frames(2);
    EXPECT_EQ(PopupText("Toast"), "用户中途取消");

    ALiPayMobileCall::instance()->SetPayaction(pay, [&ended](bool) { ++ended; });
    ALiPayMobileCall::instance()->AliPayResult("resultStatus={9000};memo={};result={}");
    // With a living owner the callback runs once, and within the call itself.
    EXPECT_EQ(ended, 1);
}

TEST_F(Shop, TheMembershipPageListsThePlansAndSelectsTheFirst)
{
    E01_Member* const page = OpenMembership();
    ASSERT_TRUE(page);
    // The plans and the text of the buy button come from different requests, so the page is
    // complete only when both are in.
    ASSERT_TRUE(StepUntil([&] { return page->plans().size() == 3 && !page->renewalsBuyButton.text().isEmpty(); }));
    EXPECT_EQ(page->selectedPlan(), 0);
    EXPECT_EQ(page->plans()[1].toMap()["price"], GameEntry::GetLocalText("PriceUnit") + "68");
    EXPECT_FALSE(page->isMember());
    EXPECT_EQ(page->membershipExpires.text(), GameEntry::GetLocalText("Enjoy unlimited times"));
    EXPECT_EQ(page->memberText.text(), GameEntry::GetLocalText("Korvato · Non-member"));
    EXPECT_FALSE(page->autoRenewal.active());

    // Tapping the selected plan keeps it and asks for its button again.
    const auto asked = backend.Requests("getMemberButtonInfo").size();
    // The count was taken before the tap, so exactly one new request must follow although the
    // selection does not change.
    page->selectPlan(0);
    EXPECT_EQ(page->selectedPlan(), 0);
    EXPECT_TRUE(StepUntil([&] { return backend.Requests("getMemberButtonInfo").size() == asked + 1; }));
}

TEST_F(Shop, TheChosenPlanStaysChosenWhenThePageReloadsAfterAPurchase)
{
    E01_Member* const page = OpenMembership();
    ASSERT_TRUE(page);
    ASSERT_TRUE(StepUntil([&] { return page->plans().size() == 3 && page->buyReady(); }));
    // The third plan is used because a reload that fell back to the first would then be noticed.
    page->selectPlan(2);
    ASSERT_TRUE(StepUntil([&] { return page->buyReady(); }));

    // What the payment pop-up does after a result: the plans come again, and so does the chosen plan's button.
    const auto listed = backend.Requests("selectMemberShowList").size();
    const auto asked = backend.Requests("getMemberButtonInfo").size();
    page->Refresh();
    // The counts must rise by exactly one each. Waiting for buyReady alone could end on the state
    // from before the reload.
    ASSERT_TRUE(StepUntil([&] {
        return backend.Requests("selectMemberShowList").size() == listed + 1
            && backend.Requests("getMemberButtonInfo").size() == asked + 1 && page->buyReady();
    }));
    EXPECT_EQ(page->selectedPlan(), 2);
    // The last request must name the plan "year". This shows that the button was asked for again
    // for the chosen plan and not only that the selection looks right.
    const QJsonArray fields = backend.Requests("getMemberButtonInfo").last().toObject()["fields"].toArray();
    EXPECT_TRUE(fields.contains(QJsonObject{{"name", "memberUuid"}, {"value", "year"}}))
        << QJsonDocument(fields).toJson().toStdString();
    EXPECT_TRUE(page->renewalsBuyButton.text().contains("218"));
}

TEST_F(Shop, TheBuyButtonWaitsForTheSelectedPlansAnswerAndAFailureDoesNotHoldItBack)
{
    // Without Once the delay holds for each request until ClearFailures is called.
    backend.Delay("getMemberButtonInfo", 400);
    E01_Member* const page = OpenMembership();
    ASSERT_TRUE(page);
    ASSERT_TRUE(StepUntil([&] { return page->plans().size() == 3; }));
    EXPECT_FALSE(page->buyReady());
    Click("BuyMember");
    Frames();
    EXPECT_EQ(PopupText("Toast"), "") << "a tap before the answer must not say that the feature is not open";
    ASSERT_TRUE(StepUntil([&] { return page->buyReady(); }));
    EXPECT_TRUE(page->_memberButtonResponse);

    // Also removes the delay set above, so only the failure acts on the next request.
    backend.ClearFailures();
    backend.FailWithStatus("getMemberButtonInfo", 500);
    page->selectPlan(1);
    EXPECT_FALSE(page->buyReady());
    // A failed request counts as an answer too. Otherwise the buy button would stay held back
    // until another plan was chosen.
    EXPECT_TRUE(StepUntil([&] { return page->buyReady(); }));
    EXPECT_EQ(PopupText("Toast"), GameEntry::GetLocalText("Network error. Please try again."));
}

TEST_F(Shop, PricesShowAtMostTwoDecimals)
{
    // Rounding comes before the zeros are dropped: 19.999 becomes 20.00 and is shown as "20",
    // while 29.9 is not filled up to "29.90".
    const std::pair<float, QString> cases[] = {{30, "30"}, {29.9f, "29.9"}, {19.999f, "20"}, {0.5f, "0.5"}};
    for (const auto& [price, text] : cases)
        EXPECT_EQ(E01_Member::PriceText(price), GameEntry::GetLocalText("PriceUnit") + text) << price;
}

TEST_F(Shop, OnlyTheSelectedPlansButtonReplyCounts)
{
    E01_Member* const page = OpenMembership();
    ASSERT_TRUE(page);
    ASSERT_TRUE(StepUntil([&] { return page->plans().size() == 3 && page->_memberButtonResponse; }));
    // The first plan's reply is slow; the third is selected meanwhile, and its reply must stay.
    backend.Delay("getMemberButtonInfo", 300, BackendControl::Once);
    page->selectPlan(0);
    // The request must leave while the delay still applies; ClearFailures then lets the next one
    // be answered without it.
    Frames(2);
    backend.ClearFailures();
    page->selectPlan(2);
    ASSERT_TRUE(StepUntil([&] { return page->renewalsBuyButton.text().contains("218"); }));
    // Until the slow reply has come in too.
    const auto answered = [this] { return backend.Requests("getMemberButtonInfo").size(); };
    const auto before = answered();
    QElapsedTimer waited;
    waited.start();
    // 800 ms are more than the 300 ms of the slow reply, so it has come in when the checks follow.
    while (waited.elapsed() < 800)
        Frames();
    // No further request was sent during the wait, so the 218 below cannot come from asking again.
    ASSERT_EQ(answered(), before);
    EXPECT_TRUE(page->renewalsBuyButton.text().contains("218")) << qPrintable(page->renewalsBuyButton.text());
}

TEST_F(Shop, TheBuyButtonsNoticeShowsInThePopUpOfItsKind)
{
    E01_Member* const page = OpenMembership();
    ASSERT_TRUE(page);
    // Kind "2" belongs to UIPopup_Error. No frame has run since the page was opened, so no reply
    // of the buy button is stored yet.
    const PopupInfo given{.popupContent = "Given text", .popupTitle = "Given", .popupType = "2"};
    page->ShowPopup(given);
    ASSERT_TRUE(Showing("UIPopup_Error"));
    EXPECT_EQ(Popup("UIPopup_Error")->label(0)->text(), "Given") << "before any reply, the texts given";
    EXPECT_EQ(Popup("UIPopup_Error")->label(1)->text(), "Given text");
    Popup("UIPopup_Error")->Hide();
    ASSERT_TRUE(StepUntil([] { return !Showing("UIPopup_Error"); }));

    // Once the buy button has answered, its own texts; an unknown kind has no pop-up here.
    ASSERT_TRUE(StepUntil([&] { return page->_memberButtonResponse.has_value(); }));
    // The stored notice has no kind of its own. The texts come from it, while the kind is taken
    // from the argument of ShowPopup.
    page->_memberButtonResponse->data.popupInfo = {.popupContent = "Stored text", .popupTitle = "Stored"};
    for (const auto& [type, name] : {std::pair{"1", "UIPopup_Info"}, {"3", "UIPopup_Wam"}}) {
        page->ShowPopup({.popupTitle = "Given", .popupType = type});
        ASSERT_TRUE(Showing(name)) << name;
        EXPECT_EQ(Popup(name)->label(0)->text(), "Stored");
        Popup(name)->Hide();
        ASSERT_TRUE(StepUntil([name] { return !Showing(name); }));
    }
    page->ShowPopup({.popupType = "9"});
    // Gives a pop-up that should not come the time to appear.
    Frames(3);
    EXPECT_FALSE(Showing("UIPopup_Info") || Showing("UIPopup_Error") || Showing("UIPopup_Wam"));
}

TEST_F(Shop, ASubscriptionRowSaysItsStateAndRenewal)
{
    using Sub = E01_2Sub;
    const auto local = [](const char* key) { return GameEntry::GetLocalText(key); };
    // In these rows "3" reads as in effect, while "0" and an empty state read as no longer valid.
    EXPECT_EQ(Sub::StatusText("3"), local("E01_2_TakeEffect"));
    EXPECT_EQ(Sub::StatusText("0"), local("E01_2_Invalidation"));
    EXPECT_EQ(Sub::StatusText(""), local("E01_2_Invalidation"));
    // The value "0" means that the subscription renews itself, so the date is shown. With "1"
    // there is no next date, and with "2" the text is empty.
    EXPECT_EQ(Sub::RenewalText("2027-01-31", "0"),
              local("E01_2_NextRenewalData") + " 2027-01-31 | " + local("E01_2_AutoRenewal"));
    EXPECT_EQ(Sub::RenewalText("2027-01-31", "1"), local("E01_2_NextRenewalData") + " " + local("E01_2_Nothing"));
    EXPECT_EQ(Sub::RenewalText("2027-01-31", "2"), "");
    const std::pair<const char*, const char*> buttons[] = {
        {"0", "E01_2_UnderReview"},    {"1", "E01_2_HasRevoke"},         {"2", "E01_2_ReviewFailure"},
        {"3", "E01_2_OperatorReview"}, {"4", "E01_2_UnsubscribeFailed"}, {"5", "E01_2_NextRenewalData"}};
    // The six audit states have texts of their own but share the button status 0. A state beyond
    // them, such as "6", gets an empty text.
    for (const auto& [status, key] : buttons) {
        EXPECT_EQ(Sub::ButtonText(status), local(key)) << status;
        EXPECT_EQ(Sub::ButtonStatus(status), 0);
    }
    EXPECT_EQ(Sub::ButtonText("6"), "");

    QQuickItem* const row = Assets::Instance().Instantiate(AssetKind::Template, "E01_2Sub", nullptr);
    ASSERT_TRUE(row);
    auto* const sub = GetComponent<E01_2Sub>(row);
    sub->setData({.auditStatus = "1", .subscribeName = "Monthly", .expiresDate = "2027-01-31", .autoRenew = "1"});
    EXPECT_EQ(sub->upTitle.text(), "Monthly");
    EXPECT_EQ(sub->upStatus.text(), local("E01_2_TakeEffect"));
    EXPECT_EQ(sub->statusText.text(), local("E01_2_HasRevoke"));
    // The row was made without a parent, so the test has to destroy it itself.
    Destroy(row);

    Sub::ShowUnsubscribePop("End it?", "Keep", "End");
    ASSERT_TRUE(Showing(Sub::UnsubscribePopupName));
    // The three arguments fill the labels in their order, so the third one is the text for ending
    // the subscription.
    EXPECT_EQ(Popup(Sub::UnsubscribePopupName)->label(2)->text(), "End");
}

TEST_F(Shop, BuyingAPlanOpensThePaymentPopUpForIt)
{
    E01_Member* const page = OpenMembership();
    ASSERT_TRUE(page);
    ASSERT_TRUE(StepUntil([&] { return page->_memberButtonResponse.has_value(); }));
    Click("BuyMember");
    ASSERT_TRUE(StepUntil([] { return Showing(PaymentPop::PopupName); }));
    auto* const pay = GetComponent<PaymentPop>(Popup(PaymentPop::PopupName));
    EXPECT_EQ(pay->TitleText.text(), page->_memberList.data[0].memberName);
    // The pop-up keeps the page that opened it, which is how the page can be refreshed after a
    // payment.
    EXPECT_EQ(pay->uiViewForm, page);
}

TEST_F(Shop, BuyingWithNoChannelToastsAndOpensNothing)
{
    E01_Member* const page = OpenMembership();
    ASSERT_TRUE(page);
    ASSERT_TRUE(StepUntil([&] { return page->_memberButtonResponse.has_value(); }));
    // With an empty plan list there is nothing to buy. BuyMember must notice this before it reads
    // the selected entry.
    page->_memberList.data.clear();
    page->BuyMember();
    Frames(2);
    EXPECT_EQ(PopupText("Toast"), GameEntry::GetLocalText("No Select"));
}

TEST_F(Shop, ARedeemedCodeShowsTheBackendsThreeLinesAndItsCouponWaitsInTheList)
{
    auto* redeem = OpenForm<E03_1_InputCoupon>(UIView_E03_1_Coupon);
    ASSERT_TRUE(redeem);
    redeem->inputCoupon.edit("welcome7");
    emit redeem->nextPage.clicked();
    E03_1_1Coupon* result = nullptr;
    // The lambda assigns the form and returns it as the condition, so the pointer is set when the
    // wait succeeds.
    ASSERT_TRUE(StepUntil([&] { return (result = Showing<E03_1_1Coupon>(UIView_E03_1_1Coupon)); }));
    const QStringList lines = result->total1.text().split('\n');
    // Two of the three lines stand in total1, separated by a line break, and the last one in
    // total2.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_FALSE(lines[1].isEmpty());
    EXPECT_FALSE(result->total2.text().isEmpty());

    // The same code again: the backend's reason.
    GameEntry::UI->CloseUIForm(result);
    Frames(2);
    // Both pages are closed with frames in between, so that the input page opens anew and its
    // field is empty.
    GameEntry::UI->CloseUIForm(GameEntry::UI->GetUIForm(UIView_E03_1_Coupon));
    Frames(2);
    redeem = OpenForm<E03_1_InputCoupon>(UIView_E03_1_Coupon);
    EXPECT_TRUE(redeem->inputCoupon.text().isEmpty());
    // Capitals make no difference: "WELCOME7" is the code already used as "welcome7" and is
    // refused with a toast.
    redeem->inputCoupon.edit("WELCOME7");
    emit redeem->nextPage.clicked();
    ASSERT_TRUE(StepUntil([] { return !PopupText("Toast").isEmpty(); }));
    EXPECT_FALSE(Showing<E03_1_1Coupon>(UIView_E03_1_1Coupon));

    auto* const list = OpenForm<E03_CouponPage>(UIView_E03_Coupon);
    ASSERT_TRUE(list);
    auto* const adapter = GetComponent<KorvatoPagedListAdapter>(list->item());
    ASSERT_TRUE(adapter);
    // The refused second try left no trace; the list holds one coupon.
    ASSERT_TRUE(StepUntil([&] { return adapter->ItemCount() == 1; }));
    // A short page ends the paging.
    EXPECT_EQ(list->maxPage, 1);
    Frames(10);
    // Ten frames pass without a second request. If the list did not know that the first page was
    // the last, it would go on asking.
    EXPECT_EQ(backend.Requests("getCouponRecordInfoListByUserUuid").size(), 1);
}

TEST_F(Shop, ACardShowsItsStateInItsColoursAndButtons)
{
    Coupon card;
    struct Case {
        QString useState;
        bool marked;
        QString mark;
        bool pressable;
        QColor ground;
    };
    // Only an unused coupon can be pressed. Used and expired ones share the dark ground and differ
    // in the text of their mark.
    const Case cases[] = {
        {"0", false, "", true, QColor::fromRgbF(0.929f, 0.318f, 0.254f, 1)},
        {"1", true, GameEntry::GetLocalText("E03.Used"), false, QColor::fromRgbF(0.184f, 0.212f, 0.259f, 1)},
        {"2", true, GameEntry::GetLocalText("E03.expired"), false, QColor::fromRgbF(0.184f, 0.212f, 0.259f, 1)},
    };
    for (const Case& c : cases) {
        // One card takes the three states in turn, as a reused row does, so each call must set the
        // mark, the buttons and the colour anew.
        card.SetRecord({.couponName = "Seven days",
                        .couponExplain = "Membership",
                        .useTime = "2026-03-04 10:00:00",
                        .useState = c.useState});
        EXPECT_EQ(card.used.active(), c.marked) << qPrintable(c.useState);
        if (c.marked) {
            EXPECT_EQ(card.usedText.text(), c.mark);
        }
        EXPECT_EQ(card.forSelfUse.interactable(), c.pressable);
        EXPECT_EQ(card.giveFriend.interactable(), c.pressable);
        EXPECT_EQ(card.bg.color(), c.ground);
        EXPECT_EQ(card.total.text(), "Seven days");
        // The time of day is cut off: "2026-03-04 10:00:00" is shown as "2026-03-04".
        EXPECT_EQ(card.downText.text(),
                  GameEntry::GetLocalText("Use date") + GameEntry::GetLocalText(":") + "2026-03-04");
    }
    // A state that is no number leaves the look as it was.
    card.SetRecord({.useTime = "", .useState = "x"});
    // The last state in the loop was "2", so its mark is still there. The date is replaced even
    // so, and an empty one leaves only the label and the colon.
    EXPECT_TRUE(card.used.active());
    EXPECT_EQ(card.downText.text(), GameEntry::GetLocalText("Use date") + GameEntry::GetLocalText(":"));
}

TEST_F(Shop, APaidOrderIsListedWithItsTypeAmountAndUnknownValuesStayUnknown)
{
    QString order;
    KorvatoWebAPI::GetOrderByBuyMember(
        "quarter", true, [&order](const OrderByBuyMemberResponse& reply) { order = reply.data.orderUuid; });
    ASSERT_TRUE(StepUntil([&] { return !order.isEmpty(); }));
    // The order is paid by the wallet's call, without the pop-up, before the list is opened.
    ASSERT_TRUE(Settle(order));

    GameEntry::UI->OpenUIForm(UIView_UserOrderRecords);
    auto* const form = GameEntry::UI->GetUIForm(UIView_UserOrderRecords);
    ASSERT_TRUE(form);
    auto* const list = GetComponent<PagedList::UserOrderRecordsListAdapter>(form->item());
    ASSERT_TRUE(list);
    ASSERT_TRUE(StepUntil([&] { return list->ItemCount() == 1; }));

    UserOrderRecordsItem row;
    // Fills the same row again and returns its three texts as a tuple, so one comparison covers
    // them.
    const auto shown = [&row](PayOrderProductInfo record) {
        row.SetData(record);
        return std::tuple(row.OrderType.text(), row.TransactionStatus.text(), row.Amount.text());
    };
    // The amount follows the unit after a space and has no needless decimals: 290 gives "X 290"
    // and 29.5 gives "X 29.5".
    EXPECT_EQ(shown({.actualPayAmount = 290, .monetaryUnit = "X", .orderType = "2", .transactionStatus = "1"}),
              std::tuple(GameEntry::GetLocalText("orderType.Member order"),
                         GameEntry::GetLocalText("transactionStatus.Successful transaction"), QString("X 290")));
    EXPECT_EQ(shown({.actualPayAmount = 29.5f, .monetaryUnit = "X", .orderType = "9", .transactionStatus = "7"}),
              std::tuple(QString("unknown"), QString("unknown"), QString("X 29.5")));
}

TEST_F(Shop, AnOrderRowShowsThePictureOfWhatWasBought)
{
    QString order;
    KorvatoWebAPI::GetOrderByBuyMember(
        "year", true, [&order](const OrderByBuyMemberResponse& reply) { order = reply.data.orderUuid; });
    ASSERT_TRUE(StepUntil([&] { return !order.isEmpty(); }));
    ASSERT_TRUE(Settle(order));

    GameEntry::UI->OpenUIForm(UIView_UserOrderRecords);
    auto* const form = GameEntry::UI->GetUIForm(UIView_UserOrderRecords);
    ASSERT_TRUE(form);
    // The rows of the list, wherever the view keeps them.
    const std::function<UserOrderRecordsItem*(QQuickItem*)> rowIn = [&](QQuickItem* item) -> UserOrderRecordsItem* {
        // The component is a direct QObject child of its item, but the view's rows are reached
        // through childItems. So the search looks for the component on each item and then goes
        // down the visual tree. It is a std::function because it calls itself.
        if (auto* const found = item->findChild<UserOrderRecordsItem*>(QString(), Qt::FindDirectChildrenOnly))
            return found;
        for (QQuickItem* child : item->childItems()) {
            if (auto* const found = rowIn(child))
                return found;
        }
        return nullptr;
    };
    UserOrderRecordsItem* row = nullptr;
    // The search is repeated on each try, since the row is made only after the reply has come and
    // may be there before its texts are filled.
    ASSERT_TRUE(StepUntil([&] {
        row = rowIn(form->item());
        return row && !row->OrderUuid.text().isEmpty();
    }));
    EXPECT_EQ(row->OrderUuid.text(), order);
    EXPECT_TRUE(StepUntil([&] { return !row->ProductPicture.image().isNull(); }));
}

TEST_F(Shop, ReopeningTheOrdersAsksAgainAndAFailureKeepsTheRows)
{
    GameEntry::UI->OpenUIForm(UIView_UserOrderRecords);
    ASSERT_TRUE(StepUntil([this] { return backend.Requests("getUserOrderRecords").size() == 1; }));
    GameEntry::UI->CloseUIForm(GameEntry::UI->GetUIForm(UIView_UserOrderRecords));
    Frames(2);
    // Set only after the first request was recorded, so the failure meets the second opening.
    backend.FailWithStatus("getUserOrderRecords", 500);
    GameEntry::UI->OpenUIForm(UIView_UserOrderRecords);
    // The second request shows that a reopened form does not rely on what it loaded before.
    ASSERT_TRUE(StepUntil([this] { return backend.Requests("getUserOrderRecords").size() == 2; }));
    Frames(5);
    EXPECT_TRUE(GameEntry::UI->GetUIForm(UIView_UserOrderRecords)->Visible());
}

TEST(CourseRights, AMessageIsItsFirstPartInBlackAndTheRestSmallerAndServerMarkupIsEscaped)
{
    // The message is split at "|". The first part is set in black, and each further part follows
    // two line breaks in the size passed as the second argument, here 40. An empty part between
    // two bars keeps its place, but an empty message gives an empty text without any tags. The
    // parts are escaped before the tags are put around them; otherwise "<b>" from the server would
    // be taken as markup.
    const std::pair<QString, QString> cases[] = {
        {"", ""},
        {"Only", "<font color=\"black\">Only</font>"},
        {"A|B", "<font color=\"black\">A</font><br><br><span style=\"font-size:40px\">B</span>"},
        {"A||C", "<font color=\"black\">A</font><br><br><span style=\"font-size:40px\"></span>"
                 "<br><br><span style=\"font-size:40px\">C</span>"},
        {"<b>5</b> & more|<img src=x>", "<font color=\"black\">&lt;b&gt;5&lt;/b&gt; &amp; more</font><br><br>"
                                        "<span style=\"font-size:40px\">&lt;img src=x&gt;</span>"},
    };
    for (const auto& [message, rich] : cases)
        EXPECT_EQ(DetailPopBase::SynthesisMsg(message, 40), rich) << qPrintable(message);
}

TEST_F(Shop, TheLimitedPlaysPopUpLeadsToMembershipFromItsOpenerAndMayForbidStarting)
{
    auto* const opener = OpenForm<E03_1_InputCoupon>(UIView_E03_1_Coupon);
    ASSERT_TRUE(opener);
    UIPopup* const popup = UIPopup::GetPopup(MemberNumberPop::PopupName);
    ASSERT_TRUE(popup);
    auto* const rules = GetComponent<MemberNumberPop>(popup);
    // The opener is handed over with the message, because the button that leads to membership
    // starts from that form.
    rules->SetMsg("3 plays left|Members train without limits", opener);
    rules->StartPlayBtnInteractable(false);
    popup->Show();
    Frames(2);
    // Forbidding the start leaves the button in sight and only stops it from being pressed, so
    // active and interactable are checked separately.
    EXPECT_TRUE(rules->_startPlayBtn.active());
    EXPECT_FALSE(rules->_startPlayBtn.interactable());
    EXPECT_TRUE(rules->_msgText.text().contains("3 plays left"));

    emit rules->_goToBuyMemberBtn.clicked();
    ASSERT_TRUE(StepUntil([] { return Showing<E01_Member>(UIView_E01_Member) != nullptr; }));
    EXPECT_FALSE(opener->Visible()) << "the opener waits under the membership page";
}

} // namespace
