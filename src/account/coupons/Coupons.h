#pragma once

#include "backend/records/ShopRecords.h"
#include "platform/engine/Behaviour.h"
#include "shell/forms/UIViewForm.h"
#include "shell/widgets/lists/KorvatoPagedListAdapter.h"
#include "shell/widgets/lists/PagedListBase.h"

/// One coupon card: its texts, the used or expired mark, and its colours.
class Coupon : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    UI_FIELD(ImageState, bg)
    UI_FIELD(ImageState, diamodBG)
    UI_FIELD(ImageState, diamod)
    UI_FIELD(ImageState, giveButton)
    UI_FIELD(ImageState, useBUtton)
    UI_FIELD(TextState, total)
    UI_FIELD(TextState, subtitle)
    UI_FIELD(TextState, usedText)
    UI_FIELD(TextState, downText)
    UI_FIELD(ObjectState, used)
    UI_FIELD(ButtonState, giveFriend)
    UI_FIELD(ButtonState, forSelfUse)
    Q_PROPERTY(QColor textColor READ textColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor buttonTextColor READ buttonTextColor NOTIFY colorsChanged)
    /// Whether the card has a date of use to show.
    Q_PROPERTY(bool dated READ dated NOTIFY colorsChanged)

public:
    enum class CouponColor { used = 0, unused = 1 };
    struct CouponColors {
        QColor bgColor, diamodColor, diamodBGColor, textColor, buttonColor, buttonTextColor;
        static const CouponColors Unused;
        static const CouponColors Used;
    };

    void SetRecord(const GetCouponRecordInfoListByUserUuidDataItem& record);
    const GetCouponRecordInfoListByUserUuidDataItem& Record() const { return _gList; }
    void InitData(const QString& name, const QString& explanation, const QString& date, int type);
    void MyColor(CouponColor color);
    void ChangeColor(const CouponColors& colors);

    QColor textColor() const { return m_colors.textColor; }
    QColor buttonTextColor() const { return m_colors.buttonTextColor; }
    bool dated() const { return m_dated; }

signals:
    void colorsChanged();

protected:
    void Awake() override;

private:
    GetCouponRecordInfoListByUserUuidDataItem _gList;
    CouponColors m_colors = CouponColors::Unused;
    bool m_dated = false;
};

/// The list row that hands its record to the card on the same object.
class PagedCoupon : public Behaviour, public IPagedListItem {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetData(const QVariant& model, int index) override;
};

/// The user's coupons, six a page, and the way to the redeem page.
class E03_CouponPage : public UIViewForm {
    Q_OBJECT
    QML_ELEMENT
    UI_FIELD(ButtonState, RedemptionCode)
    UI_FIELD(LoadState, CouponsState)
    UI_FIELD(ButtonState, RetryCoupons)

public:
    static constexpr int PageSize = 6;

    void GetData(KorvatoPagedListAdapter::Completion done);
    int maxPage = std::numeric_limits<int>::max();
    bool isFrestOpen = true;

protected:
    void OnInit(const OpenRequest& request) override;
    void InternalSetVisible(bool visible) override;

private:
    KorvatoPagedListAdapter* pagedListAdapter = nullptr;
    /// The answer that a failed page still owes the list, given when the retry brings the page.
    KorvatoPagedListAdapter::Completion m_owed;
    /// Counts the visits, so that the reply of a page asked for in an earlier one changes nothing.
    int m_visit = 0;
};

/// Claims a coupon by its code.
class E03_1_InputCoupon : public UIViewForm {
    Q_OBJECT
    QML_ELEMENT
    UI_FIELD(InputState, inputCoupon)
    UI_FIELD(ButtonState, nextPage)

protected:
    void OnInit(const OpenRequest& request) override;
    void OnReveal() override;

private:
    void Send();
    /// The button waits for a code, and for the answer to the last one sent.
    void UpdateButton();
    bool m_sending = false;
};

/// What a redeemed code gave: the backend's message in up to three parts.
class E03_1_1Coupon : public UIViewForm {
    Q_OBJECT
    QML_ELEMENT
    UI_FIELD(TextState, total1)
    UI_FIELD(TextState, total2)
    /// Back to the page from which the code was redeemed.
    UI_FIELD(ButtonState, RedeemDone)

protected:
    void OnInit(const OpenRequest& request) override;
    void OnOpen(const OpenRequest& request) override;
};
