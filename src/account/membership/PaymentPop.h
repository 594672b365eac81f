#pragma once

#include "backend/records/ShopRecords.h"
#include "platform/engine/Behaviour.h"
#include "platform/framework/forms/PageState.h"

#include <QPointer>

#include <memory>
#include <vector>

class UIPopup;
class UIViewForm;
struct PayVerifyStatusCompleteEvent;

enum class ProductTypes { Member = 1, Course = 2 };

class PaymentPop;

/// The channel rows of a payment pop-up seen as one group of toggles, of which one at most is on.
class PayToggleGroup : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PaymentPop* pop MEMBER pop)

public:
    /// A row each: {name, icon}.
    QVariantList GetToggles() const;
    /// Switches the first row on, when there is one.
    void SetFirstToggleOn();
    /// The row that is on; -1 when none is.
    int FirstOnIndex() const;

    PaymentPop* pop = nullptr;
};

/// The rules of the pop-up "UIPopup_PaymentPop", which buys one membership plan or course. The order is created as
/// soon as the pop-up starts; the user picks a channel and pays.
class PaymentPop : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    UI_FIELD(TextState, TitleText)
    UI_FIELD(TextState, PriceText)
    UI_FIELD(ButtonState, PayButton)
    UI_FIELD(ButtonState, backBtn)
    /// The channel rows: {name, icon, picture}, the picture being the icon's ImageState.
    Q_PROPERTY(QVariantList channels READ channels NOTIFY channelsChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY channelsChanged)

public:
    static inline const QString PopupName = "UIPopup_PaymentPop";

    /// Before the pop-up starts.
    void SetBuyInfo(ProductTypes productTypes, const QString& productName, const QString& productUuid, bool isOneself,
                    bool hideShow, bool autoPay);
    void OnGetPayeeInfoList(const PaymentMethodResponse& reply);
    void ShowOrderInfo(const OrderByBuyMemberResponse& reply);
    void SelectPaymentMethod(const PaymentMethod& method);
    /// The pay button.
    void GetCallingByPayeeUuid();
    bool CanPay() const;
    Q_INVOKABLE void selectRow(int index);

    QVariantList channels() const;
    int selectedIndex() const;

    QPointer<UIViewForm> uiViewForm;
    std::function<void(const QString&)> action;
    std::optional<PaymentMethod> _paymentMethod;
    std::optional<OrderByBuyMemberResponse> _orderByBuyMemberResponse;
    PaymentMethodResponse _paymentMethodResponse;
    PayToggleGroup* _toggleGroup = nullptr;

signals:
    void channelsChanged();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Routine StartRoutine();
    void Close();
    UIPopup* Popup() const;
    void OnPayVerifyStatusComplete(const PayVerifyStatusCompleteEvent&);

    QString priceUnit = "PriceUnit";
    /// The channels' icons, a row each.
    std::vector<std::unique_ptr<ImageState>> m_channelIcons;
    ProductTypes _productTypes = ProductTypes::Member;
    QString _productUuid, _productName;
    bool _isOneself = true, _isHideShow = false, _autoPay = false;
};
