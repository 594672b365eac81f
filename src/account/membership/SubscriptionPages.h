#pragma once

#include "backend/records/ShopRecords.h"
#include "platform/engine/Behaviour.h"
#include "platform/framework/Texts.h"
#include "platform/framework/forms/PageState.h"
#include "shell/forms/UIViewForm.h"

/// The auto-renewal page, with nothing of its own beyond the form.
class E01_1_Payment : public UIViewForm {
    Q_OBJECT
    QML_ELEMENT
};

/// The subscription management page, with nothing of its own beyond the form.
class E01_2_SubManager : public UIViewForm {
    Q_OBJECT
    QML_ELEMENT
};

/// One subscription: its name, whether it is in force, when it renews, and the state of its review.
class E01_2Sub : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    UI_FIELD(TextState, upTitle)
    UI_FIELD(TextState, upStatus)
    UI_FIELD(TextState, downTitle)
    UI_FIELD(ButtonState, statusButton)
    UI_FIELD(TextState, statusText)

public:
    static inline const QString UnsubscribePopupName = QStringLiteral("Unsubscribe");
    /// Said once an unsubscription has gone through.
    static inline const QString UnsubscribeDoneKey = TEXT_KEY("E01_2_UnsubscribeDone");

    const SubscribeAppListItem& data() const { return m_data; }
    void setData(const SubscribeAppListItem& subscription);

    /// "E01_2_TakeEffect" for the states 1 to 5, else "E01_2_Invalidation", in the user's language.
    static QString StatusText(const QString& auditStatus);
    /// The next renewal: its date and "auto-renewal" for "0", "nothing" for "1", else empty.
    static QString RenewalText(const QString& expiresDate, const QString& autoRenew);
    static QString ButtonText(const QString& auditStatus);
    /// Whatever the state: 0.
    static int ButtonStatus(const QString& auditStatus);
    /// Asks about unsubscribing; neither button does anything yet.
    static void ShowUnsubscribePop(const QString& message, const QString& firstButton, const QString& secondButton);

private:
    SubscribeAppListItem m_data;
};
