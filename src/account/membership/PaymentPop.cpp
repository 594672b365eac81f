/*
 * Runs the payment pop-up from product to payment. SetBuyInfo stores the product, then
 * StartRoutine asks for the channels and creates the order; the two replies may come in either
 * order, and the pay button opens once both an order and a channel have a uuid.
 * GetCallingByPayeeUuid then pays, through the AliPay bridge or through a web page, depending on
 * the channel's code. PayToggleGroup holds no state of its own and passes its calls on to the
 * pop-up it points to.
 */
#include "PaymentPop.h"

#include "E01_Member.h"
#include "backend/KorvatoWebAPI.h"
#include "backend/analytics/AnalyticsEvents.h"
#include "backend/images/WebTextureManager.h"
#include "backend/records/ProfileRecords.h"
#include "backend/userdata/UserDataConfigComponent.h"
#include "device/payment/ALiPayMobileCall.h"
#include "device/web/H5UIView.h"
#include "platform/engine/KeyValueStore.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObjects.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/forms/UIPopup.h"
#include "shell/GameEntry.h"
#include "shell/events/SharedEvents.h"
#include "shell/forms/UIFormAssetNames.h"
#include "shell/forms/UIViewForm.h"
#include "ui/text/Format.h"

void PaymentPop::SetBuyInfo(ProductTypes productTypes, const QString& productName, const QString& productUuid,
                            bool isOneself, bool hideShow, bool autoPay)
{
    _productTypes = productTypes;
    _productName = productName;
    _productUuid = productUuid;
    _isOneself = isOneself;
    _isHideShow = hideShow;
    _autoPay = autoPay;
    // Opacity 0 makes the pop-up invisible without hiding it, so it stays open and its routine can
    // go on.
    if (UIPopup* const popup = Popup())
        popup->setOpacity(hideShow ? 0 : 1);
    TitleText.setText(productName);
}

void PaymentPop::Awake()
{
    priceUnit = GameEntry::GetLocalText(priceUnit);
    // The layout may have no toggle group, so the pointer can stay null. The link back is what
    // lets the group reach the rows.
    _toggleGroup = GetComponent<PayToggleGroup>(item());
    if (_toggleGroup)
        _toggleGroup->pop = this;
    // Until the order and a way to pay it are there, a press could do nothing.
    PayButton.setInteractable(false);
    PayButton.OnClick(this, [this] { GetCallingByPayeeUuid(); });
    backBtn.OnClick(this, [this] { Close(); });
    GameEntry::Event->Subscribe(this, &PaymentPop::OnPayVerifyStatusComplete);
}

void PaymentPop::OnDestroy()
{
    GameEntry::Event->template Unsubscribe<PayVerifyStatusCompleteEvent>(this);
}

void PaymentPop::Start()
{
    StartCoroutine(StartRoutine());
}

Routine PaymentPop::StartRoutine()
{
    // Without a product there is nothing to order: no request goes out and the pay button stays
    // disabled.
    if (_productUuid.isEmpty())
        co_return;
    // The enum's number is what the backend gets: Member gives "1", Course gives "2".
    const QString type = QString::number(int(_productTypes));
    KorvatoWebAPI::GetPayeeInfoList(
        type, _productUuid, WhileAlive([this](const PaymentMethodResponse& reply) { OnGetPayeeInfoList(reply); }));
    auto shown = WhileAlive([this](const OrderByBuyMemberResponse& reply) { ShowOrderInfo(reply); });
    // The order exists from here on, whether the user pays or not.
    if (_productTypes == ProductTypes::Course)
        KorvatoWebAPI::GetOrderByBuyCourse(_productUuid, _isOneself, shown);
    else
        KorvatoWebAPI::GetOrderByBuyMember(_productUuid, _isOneself, shown);
    if (!_autoPay)
        co_return;
    // Checks once a frame, because the order and the channel come from two separate replies. The
    // condition is that of CanPay; while either part is missing, the routine keeps waiting.
    while (!(_orderByBuyMemberResponse && !_orderByBuyMemberResponse->data.orderUuid.isEmpty() && _paymentMethod
             && !_paymentMethod->uuid.isEmpty()))
        co_await NextFrame();
    GetCallingByPayeeUuid();
}

void PaymentPop::OnGetPayeeInfoList(const PaymentMethodResponse& reply)
{
    _paymentMethodResponse = reply;
    // An earlier choice may not be among the new channels, so it is dropped before the first one
    // is selected.
    _paymentMethod.reset();
    // Icons are rebuilt together with the rows, because channels() pairs them by index: icon 2
    // belongs to row 2.
    m_channelIcons.clear();
    for (const PaymentMethod& method : reply.data) {
        // Owned here and by the pop-up, so that the layout never takes them over.
        m_channelIcons.push_back(std::make_unique<ImageState>(this));
        BrennoltExtension::SetWebImage(m_channelIcons.back().get(), method.payIconPath);
    }
    for (const PaymentMethod& method : reply.data) {
        if (action)
            action(method.payeeName);
        PayBPM::payType = method.payeeName;
    }
    if (!reply.data.isEmpty())
        SelectPaymentMethod(reply.data.first());
    // Comes last, since the view then reads channels() and selectedIndex(), which need the new
    // icons and the new selection.
    emit channelsChanged();
}

void PaymentPop::ShowOrderInfo(const OrderByBuyMemberResponse& reply)
{
    // The key is made per user: user ID "42" stores the order under "orderID42", so accounts on
    // one device do not overwrite each other's order.
    Preferences::Instance().SetString("orderID" + GameEntry::UserData->GetUserInfo().userInfo.userID,
                                      reply.data.orderUuid);
    _orderByBuyMemberResponse = reply;
    PriceText.setText(Format::Price(reply.data.payAmount));
    // From here on E01_Member::Refresh finds an order id and sends its order event.
    PayBPM::orderId = reply.data.orderUuid;
    PayBPM::actualAmount = reply.data.payAmount;
    // If the channels came first, this call enables the button; if the order came first,
    // SelectPaymentMethod does.
    PayButton.setInteractable(CanPay());
}

bool PaymentPop::CanPay() const
{
    return _orderByBuyMemberResponse && !_orderByBuyMemberResponse->data.orderUuid.isEmpty() && _paymentMethod
        && !_paymentMethod->uuid.isEmpty();
}

void PaymentPop::SelectPaymentMethod(const PaymentMethod& method)
{
    // A channel without a uuid cannot be paid with, so it is ignored and the earlier choice stays.
    // Callers announce the change themselves through channelsChanged.
    if (!method.uuid.isEmpty())
        _paymentMethod = method;
    PayButton.setInteractable(CanPay());
}

void PaymentPop::selectRow(int index)
{
    if (index >= 0 && index < _paymentMethodResponse.data.size())
        SelectPaymentMethod(_paymentMethodResponse.data[index]);
    // Sent for a rejected index too, so the view reads the unchanged selection again.
    emit channelsChanged();
}

QVariantList PaymentPop::channels() const
{
    QVariantList rows;
    for (qsizetype index = 0; index < _paymentMethodResponse.data.size(); ++index) {
        const PaymentMethod& method = _paymentMethodResponse.data[index];
        // A row without an icon object gets a null picture instead of an access past the end.
        ImageState* const picture = index < qsizetype(m_channelIcons.size()) ? m_channelIcons[index].get() : nullptr;
        rows << QVariantMap{
            {"name", method.payeeName}, {"icon", method.payIconPath}, {"picture", QVariant::fromValue(picture)}};
    }
    return rows;
}

int PaymentPop::selectedIndex() const
{
    if (!_paymentMethod)
        return -1;
    // Compared by uuid because _paymentMethod is a copy, not a reference into the list. If two
    // rows shared a uuid, the first would be reported.
    for (int i = 0; i < _paymentMethodResponse.data.size(); ++i)
        if (_paymentMethodResponse.data[i].uuid == _paymentMethod->uuid)
            return i;
    return -1;
}

void PaymentPop::GetCallingByPayeeUuid()
{
    // The button and the auto-pay routine both end here, so the condition of CanPay is checked
    // again before anything is sent.
    if (!_orderByBuyMemberResponse || _orderByBuyMemberResponse->data.orderUuid.isEmpty() || !_paymentMethod
        || _paymentMethod->uuid.isEmpty())
        return;
    const QString orderUuid = _orderByBuyMemberResponse->data.orderUuid;
    const QString code = _paymentMethod->payeeCode;
    if (code == "AliPay") {
        KorvatoWebAPI::AliPay(orderUuid, WhileAlive([](const PrePayAndSign& reply) {
                                  if (ALiPayMobileCall* const bridge = ALiPayMobileCall::instance())
                                      Guard([&] { bridge->CallAliPay(reply.data); });
                              }));
        if (ALiPayMobileCall* const bridge = ALiPayMobileCall::instance())
            bridge->SetPayaction(this, [this](bool ended) {
                // A call with false leaves the pop-up open. With true it closes, and the
                // membership page, if one exists, reloads.
                if (!ended)
                    return;
                Close();
                if (E01_Member* const page = E01_Member::_instance)
                    page->Refresh();
            });
        Log::Info("开始支付宝支付");
        return;
    }
    static const QMap<QString, QString> notes{
        {"CHTPAY", "开始中华电信支付"}, {"TapPayCardsPay", "开始银行卡支付"}, {"UnicomPay", "开始联通支付"}};
    if (code == "WxPay") {
        Log::Info("开始微信支付");
        return;
    }
    // The map affects the log text alone; a code that is not in it is logged with the general
    // note, and the request below is the same.
    Log::Info(notes.value(code, "其他支付方式：" + code));
    // The leading :: in the handler's parameter is required: inside this class the plain name
    // means the method, not the reply record.
    KorvatoWebAPI::GetCallingByPayeeUuid(
        orderUuid, _paymentMethod->uuid, WhileAlive([this](const ::GetCallingByPayeeUuid& reply) {
            if (reply.data.type != "1")
                return;
            // uiViewForm is a QPointer, so it is null once the form has been destroyed.
            if (uiViewForm)
                uiViewForm->PushAndOpen(UIFormAssetNames::GetAssetBundleName(UIFormAssetNames::H5),
                                        H5UIView::OpenH5Data(H5UIView::OpenH5Type::URL, {}, reply.data.value));
            Close();
        }));
}

UIPopup* PaymentPop::Popup() const
{
    // The layout may hold the rules anywhere inside the pop-up.
    for (QQuickItem* ancestor = item(); ancestor; ancestor = ancestor->parentItem())
        if (auto* const popup = qobject_cast<UIPopup*>(ancestor))
            return popup;
    return nullptr;
}

void PaymentPop::Close()
{
    if (UIPopup* const popup = Popup())
        popup->Hide();
}

void PaymentPop::OnPayVerifyStatusComplete(const PayVerifyStatusCompleteEvent&)
{
    Close();
}

QVariantList PayToggleGroup::GetToggles() const
{
    return pop ? pop->channels() : QVariantList();
}

void PayToggleGroup::SetFirstToggleOn()
{
    if (pop && !pop->channels().isEmpty())
        pop->selectRow(0);
}

int PayToggleGroup::FirstOnIndex() const
{
    return pop ? pop->selectedIndex() : -1;
}
