#pragma once

#include "backend/records/ShopRecords.h"
#include "backend/records/SystemRecords.h"
#include "shell/forms/UIViewForm.h"

struct UpdateUserDataEvent;

/// The membership page: the user's membership, the plans on offer, one of them selected, and its buy button.
class E01_Member : public UIViewForm {
    Q_OBJECT
    QML_ELEMENT
    /// The picture of the chosen plan's privileges.
    UI_FIELD(ImageState, PrivilegeImage)
    UI_FIELD(ButtonState, autoRenewal)
    UI_FIELD(ButtonState, subManagerBtn)
    UI_FIELD(ButtonState, RestorePurchasesBtn)
    UI_FIELD(ButtonState, userAgreement)
    UI_FIELD(TextState, name)
    UI_FIELD(TextState, membershipExpires)
    UI_FIELD(TextState, memberText)
    UI_FIELD(TextState, renewalsBuyButton)
    UI_FIELD(TextState, title)
    /// The plans: {total, price, imageText, downText}.
    Q_PROPERTY(QVariantList plans READ plans NOTIFY plansChanged)
    Q_PROPERTY(int selectedPlan READ selectedPlan NOTIFY plansChanged)
    Q_PROPERTY(bool isMember READ isMember NOTIFY plansChanged)
    Q_PROPERTY(QString userIcon READ userIcon NOTIFY plansChanged)
    /// Whether the buy button can be tapped: not while the selected plan's button is still being asked for, as what it
    /// does comes with the answer.
    Q_PROPERTY(bool buyReady READ buyReady NOTIFY buyReadyChanged)

public:
    static inline E01_Member* _instance = nullptr;

    ~E01_Member() override;

    void Refresh();
    void GetUserData();
    void BuyMember();
    Q_INVOKABLE void selectPlan(int index);
    /// The pop-up of the buy button's kind ("1" information, "2" error, "3" warning), with the texts of the last
    /// buy-button reply, or of the given one before any; nothing, with a log line, where there is no such pop-up.
    void ShowPopup(const PopupInfo& info);

    static QString PriceText(float price);

    QVariantList plans() const;
    int selectedPlan() const { return m_selected; }
    bool isMember() const { return m_isMember; }
    QString userIcon() const { return m_userIcon; }
    bool buyReady() const { return !m_askingButton; }

    SelectMemberShowList _memberList;
    std::optional<MemberButtonResponse> _memberButtonResponse;
    FaqInfoList faqInfoList;

signals:
    void plansChanged();
    void buyReadyChanged();

protected:
    void Awake() override;
    void OnInit(const OpenRequest& request) override;
    void OnOpen(const OpenRequest& request) override;
    void OnClose(bool isShutdown, const OpenRequest& request) override;
    void OnReveal() override;
    void OnButtonClickMessage(const ButtonMessage& message) override;

private:
    void OnPlans(const SelectMemberShowList& reply);
    void OnSelected(int index);
    void LoadPrivilegeImage(const SelectMemberShowListData& plan);
    Routine ShowLoadingAWhile();

    int m_selected = -1;
    bool m_isMember = false;
    bool m_askingButton = false;
    QString m_userIcon;
};
