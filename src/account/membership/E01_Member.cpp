/*
 * Drives the membership page: it loads the plans on offer, keeps one selected, and lets the
 * backend's answer for that plan decide what the buy button says and does. Refresh starts a round,
 * OnPlans takes the reply, and selectPlan loads the picture and asks for the button through
 * OnSelected. A tap goes through OnButtonClickMessage to BuyMember, which fills a PaymentPop and
 * shows it. Replies come later than taps, so handlers check or copy the state they depend on.
 */
#include "E01_Member.h"

#include "PaymentPop.h"
#include "backend/KorvatoWebAPI.h"
#include "backend/analytics/AnalyticsEvents.h"
#include "backend/analytics/Reporters.h"
#include "backend/images/WebTextureManager.h"
#include "backend/push/PushEvents.h"
#include "backend/records/ProfileRecords.h"
#include "backend/userdata/UserDataConfigComponent.h"
#include "device/web/H5UIView.h"
#include "platform/engine/SceneObjects.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/forms/UIPopup.h"
#include "shell/GameEntry.h"
#include "shell/events/SharedEvents.h"
#include "shell/forms/UIFormAssetNames.h"
#include "shell/forms/UIStack.h"
#include "ui/text/Format.h"

#include <QDateTime>

#include <algorithm>

using namespace UIFormAssetNames;

E01_Member::~E01_Member()
{
    // If page B wakes before page A is destroyed, _instance already points to B, and A must leave
    // it alone.
    if (_instance == this)
        _instance = nullptr;
}

void E01_Member::Awake()
{
    UIViewForm::Awake();
    _instance = this;
}

QString E01_Member::PriceText(float price)
{
    return Format::Price(price);
}

void E01_Member::OnInit(const OpenRequest& request)
{
    UIViewForm::OnInit(request);
    autoRenewal.OnClick(this, [this] { PushAndOpen(UIView_E01_1_Payment); });
    subManagerBtn.OnClick(this, [this] { PushAndOpen(UIView_E01_2_Sub_Manage); });
    RestorePurchasesBtn.OnClick(this, [this] {
        StartCoroutine(ShowLoadingAWhile());
        Refresh();
    });
    userAgreement.OnClick(this, [this] {
        // The request in OnOpen fills this list. Until a reply with at least three entries has
        // come, a tap does nothing.
        if (faqInfoList.data.size() < 3)
            return;
        const FaqInfoListDataItem& item = faqInfoList.data[2];
        PushAndOpen(GetAssetBundleName(H5),
                    H5UIView::OpenH5Data(H5UIView::OpenH5Type::HTMLString, item.typeName, item.fqDesc));
    });
}

Routine E01_Member::ShowLoadingAWhile()
{
    GameEntry::UIStack->ShowLoadingPop("Loading...");
    co_await Seconds(1.2f);
    GameEntry::UIStack->HideLoadingPop();
}

void E01_Member::OnOpen(const OpenRequest& request)
{
    UIViewForm::OnOpen(request);
    // Paired with the Unsubscribe in OnClose, so that a closed page does not leave a handler
    // behind that captures this.
    GameEntry::Event->template Subscribe<UpdateUserDataEvent>(
        this, std::function<void(const UpdateUserDataEvent&)>([this](const UpdateUserDataEvent&) { Refresh(); }));
    KorvatoWebAPI::GetFaqInfoList("2", WhileOpen([this](const FaqInfoList& reply) { faqInfoList = reply; }));
    PayBPM::currentPageId = PayBPM::referrerPageId = PayBPM::currentPageTitle = PayBPM::referrerPageTitle = "0";
    PayBPM::clicksourceButtonName = title.text();
    PayBPM::VipPageview();
}

void E01_Member::OnClose(bool isShutdown, const OpenRequest& request)
{
    GameEntry::Event->template Unsubscribe<UpdateUserDataEvent>(this);
    UIViewForm::OnClose(isShutdown, request);
}

void E01_Member::OnReveal()
{
    UIViewForm::OnReveal();
    Refresh();
}

void E01_Member::Refresh()
{
    KorvatoWebAPI::SelectMemberShowList(WhileOpen([this](const SelectMemberShowList& reply) { OnPlans(reply); }));
    GetUserData();
    // PaymentPop::ShowOrderInfo fills orderId once an order has been created; before that there is
    // nothing to report.
    if (!PayBPM::orderId.isEmpty())
        BuriedOrderEvent::Instance().SendHttpEvent();
}

void E01_Member::OnPlans(const SelectMemberShowList& reply)
{
    // The page reloads its plans on every reveal, also after a purchase: the plan that the user chose stays chosen
    // while it is still on offer.
    const QString chosen =
        m_selected >= 0 && m_selected < _memberList.data.size() ? _memberList.data[m_selected].uuid : QString();
    // The chosen uuid had to be read before this line, because m_selected is an index into the old
    // list. A plan that moves from row 1 to row 0 is found again by its uuid and selected at 0.
    _memberList = reply;
    m_selected = -1;
    PrivilegeImage.setActive(false);
    PrivilegeImage.setImage({});
    emit plansChanged();
    if (reply.data.isEmpty())
        return;
    const auto kept = std::find_if(reply.data.begin(), reply.data.end(),
                                   [&](const SelectMemberShowListData& plan) { return plan.uuid == chosen; });
    // With no earlier choice, or a chosen plan that is gone, row 0 is taken. Going through
    // selectPlan also reloads the picture and asks for the button again, even when the same plan
    // stays selected.
    selectPlan(chosen.isEmpty() || kept == reply.data.end() ? 0 : int(kept - reply.data.begin()));
}

QVariantList E01_Member::plans() const
{
    QVariantList rows;
    for (const SelectMemberShowListData& plan : _memberList.data)
        rows << QVariantMap{{"total", plan.memberName},
                            {"price", PriceText(plan.price)},
                            {"imageText", plan.memberIntro},
                            {"downText", plan.buyDesc}};
    return rows;
}

void E01_Member::selectPlan(int index)
{
    if (index < 0 || index >= _memberList.data.size())
        return;
    // A tap on the selected plan keeps it selected, and asks for its button again.
    m_selected = index;
    LoadPrivilegeImage(_memberList.data[index]);
    // The rows have not changed, but plansChanged also announces selectedPlan.
    emit plansChanged();
    OnSelected(index);
}

void E01_Member::OnSelected(int index)
{
    // The request remembers its plan by uuid, not by index: OnPlans may replace the list before
    // the reply comes, and the same index could then mean another plan.
    const QString uuid = _memberList.data[index].uuid;
    // Only the selected plan's button counts, whichever reply comes last.
    const auto isSelected = [this, uuid] {
        return m_selected >= 0 && m_selected < _memberList.data.size() && _memberList.data[m_selected].uuid == uuid;
    };
    m_askingButton = true;
    emit buyReadyChanged();
    KorvatoWebAPI::GetMemberButtonInfo(
        uuid, WhileOpen([this, isSelected](const MemberButtonResponse& reply) {
            // Tap plan A, then plan B: if A's reply comes last, it stops here and B's button
            // stays. If it comes first, m_askingButton stays true until B is answered.
            if (!isSelected())
                return;
            _memberButtonResponse = reply;
            m_askingButton = false;
            GameEntry::UIStack->ShowLoadingPop("Loading...");
            const QString content = reply.data.buttonContent;
            // The backend's caption wins; without one the caption follows m_isMember, which
            // GetUserData sets.
            renewalsBuyButton.setText(!content.isEmpty() ? content
                                      : m_isMember       ? GameEntry::GetLocalText("Renew now")
                                                         : GameEntry::GetLocalText("Open now"));
            GameEntry::UIStack->HideLoadingPop();
            emit buyReadyChanged();
        }),
        WhileOpen([this, isSelected](const ResponseData&) {
            GameEntry::UIStack->ShowToastPopWidthLocalText("Network error. Please try again.");
            // A late failure still shows its toast, but it must not lower the flag while the
            // selected plan's own request is running.
            if (!isSelected())
                return;
            m_askingButton = false;
            emit buyReadyChanged();
        }));
}

void E01_Member::LoadPrivilegeImage(const SelectMemberShowListData& plan)
{
    // The area shows one picture. It comes through the picture cache, which takes a failed fetch as no picture.
    const QString url = plan.images.isEmpty() ? QString() : plan.images.last();
    // With images {a, b, c} the picture is c; a plan without images switches the area off.
    PrivilegeImage.setActive(!url.isEmpty());
    BrennoltExtension::SetWebImage(&PrivilegeImage, url);
}

void E01_Member::GetUserData()
{
    const UserInfoVO user = GameEntry::UserData->GetUserInfo();
    const UserMemberRelationBO& membership = user.userMemberRelation;
    QDateTime expiry = QDateTime::fromString(membership.expireTime, Qt::ISODate);
    if (!expiry.isValid())
        expiry = QDateTime::fromString(membership.expireTime, "yyyy-MM-dd HH:mm:ss");
    // A time that neither format can read becomes 1 January of year 1, so the formatter still gets
    // a valid date.
    const QString date = Format::NumericDate(expiry.isValid() ? expiry.date() : QDate(1, 1, 1));
    membershipExpires.setText(date + GameEntry::GetLocalText("Maturity"));
    name.setText(GameEntry::UserData->GetNickName());
    m_userIcon = GameEntry::UserData->GetUserIcon();
    autoRenewal.setActive(false);
    m_isMember = membership.IsMember();
    if (m_isMember) {
        memberText.setText(GameEntry::GetLocalText("Korvato · Member"));
    } else {
        membershipExpires.setText(GameEntry::GetLocalText("Enjoy unlimited times"));
        memberText.setText(GameEntry::GetLocalText("Korvato · Non-member"));
    }
    // Needed although the plans are the same: plansChanged is also the notification for isMember
    // and userIcon.
    emit plansChanged();
}

void E01_Member::OnButtonClickMessage(const ButtonMessage& message)
{
    UIViewForm::OnButtonClickMessage(message);
    // What the button does comes with the selected plan's answer, which is still on its way.
    if (message.ButtonName != "BuyMember" || m_askingButton)
        return;
    // Still empty when no button request has succeeded yet, for instance after a failed first one.
    if (!_memberButtonResponse) {
        GameEntry::UIStack->ShowToastPopWidthLocalText("该功能未开通,敬请期待");
        return;
    }
    const QString type = _memberButtonResponse->data.buttonType;
    if (type == "1")
        BuyMember();
    else if (type == "2")
        GameEntry::UIStack->ShowToastPop(_memberButtonResponse->data.popupInfo.popupContent);
}

void E01_Member::ShowPopup(const PopupInfo& info)
{
    static const QMap<QString, QString> names{{"1", "UIPopup_Info"}, {"2", "UIPopup_Error"}, {"3", "UIPopup_Wam"}};
    const PopupInfo& texts = _memberButtonResponse ? _memberButtonResponse->data.popupInfo : info;
    UIPopup* const popup = UIPopup::GetPopup(names.value(info.popupType, "UIPopup_info"));
    if (!popup)
        return;
    popup->SetLabelsTexts({texts.popupTitle, texts.popupContent, texts.popupButtonContent});
    popup->Show();
}

void E01_Member::BuyMember()
{
    if (m_selected < 0 || m_selected >= _memberList.data.size()) {
        GameEntry::UIStack->ShowToastPopWidthLocalText("No Select");
        return;
    }
    // A copy, since Refresh can replace the list while the request runs, and the pop-up must offer
    // the plan that was selected at the tap.
    const SelectMemberShowListData plan = _memberList.data[m_selected];
    KorvatoWebAPI::GetPayeeInfoList(
        "1", plan.uuid, WhileOpen([this, plan](const PaymentMethodResponse& reply) {
            // This reply only tells whether there is a channel at all; the pop-up asks for the
            // list again when it starts.
            if (reply.data.isEmpty()) {
                GameEntry::UIStack->ShowToastPopWidthLocalText("No payment method available");
                return;
            }
            UIPopup* const popup = UIPopup::GetPopup(PaymentPop::PopupName);
            if (!popup)
                return;
            auto* const pay = GetComponent<PaymentPop>(popup);
            if (!pay)
                return;
            // Must come before the pop-up starts, as PaymentPop::StartRoutine ends at once without
            // a product uuid. The flags are isOneself, hideShow and autoPay: here the pop-up is
            // visible and waits for a press.
            pay->SetBuyInfo(ProductTypes::Member, plan.memberName, plan.uuid, true, false, false);
            popup->Show();
            pay->uiViewForm = this;
            PayBPM::skuId = plan.uuid;
            PayBPM::skuName = plan.memberName;
            PayBPM::vipPackage = "1";
            PayBPM::skuPrice = plan.price;
            PayBPM::ifVip = m_isMember;
            PayBPM::vipType = "1";
            pay->action = [](const QString& payee) {
                PayBPM::payType = payee;
                PayBPM::VipOrderclick();
            };
        }));
}
