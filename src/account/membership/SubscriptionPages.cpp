/*
 * Turns a subscription record into the texts of its row and shows the unsubscribe pop-up. The text
 * functions are static and depend on their arguments and the user's language alone.
 */
#include "SubscriptionPages.h"

#include "platform/framework/Texts.h"
#include "platform/framework/forms/UIPopup.h"
#include "shell/GameEntry.h"

void E01_2Sub::setData(const SubscribeAppListItem& subscription)
{
    m_data = subscription;
    upTitle.setText(subscription.subscribeName);
    // One audit state feeds two texts: "2" reads as E01_2_TakeEffect here and as
    // E01_2_ReviewFailure on the button.
    upStatus.setText(StatusText(subscription.auditStatus));
    downTitle.setText(RenewalText(subscription.expiresDate, subscription.autoRenew));
    statusText.setText(ButtonText(subscription.auditStatus));
}

QString E01_2Sub::StatusText(const QString& auditStatus)
{
    static const QStringList inForce{"1", "2", "3", "4", "5"};
    return GameEntry::GetLocalText(inForce.contains(auditStatus) ? TEXT_KEY("E01_2_TakeEffect")
                                                                 : TEXT_KEY("E01_2_Invalidation"));
}

QString E01_2Sub::RenewalText(const QString& expiresDate, const QString& autoRenew)
{
    const QString next = GameEntry::GetLocalText(TEXT_KEY("E01_2_NextRenewalData"));
    if (autoRenew == "0")
        return next + " " + expiresDate + " | " + GameEntry::GetLocalText(TEXT_KEY("E01_2_AutoRenewal"));
    if (autoRenew == "1")
        return next + " " + GameEntry::GetLocalText(TEXT_KEY("E01_2_Nothing"));
    // Any other value, an empty one included, gives no text at all, not even the date.
    return {};
}

QString E01_2Sub::ButtonText(const QString& auditStatus)
{
    static const QMap<QString, QString> keys{
        {"0", TEXT_KEY("E01_2_UnderReview")},       {"1", TEXT_KEY("E01_2_HasRevoke")},
        {"2", TEXT_KEY("E01_2_ReviewFailure")},     {"3", TEXT_KEY("E01_2_OperatorReview")},
        {"4", TEXT_KEY("E01_2_UnsubscribeFailed")}, {"5", TEXT_KEY("E01_2_NextRenewalData")}};
    // The check keeps an unknown state from looking up an empty key; its button stays without
    // text.
    return keys.contains(auditStatus) ? GameEntry::GetLocalText(keys[auditStatus]) : QString();
}

int E01_2Sub::ButtonStatus(const QString&)
{
    return 0;
}

void E01_2Sub::ShowUnsubscribePop(const QString& message, const QString& firstButton, const QString& secondButton)
{
    // GetPopup can return null, and then nothing is shown.
    if (UIPopup* const popup = UIPopup::GetPopup(UnsubscribePopupName)) {
        popup->SetLabelsTexts({message, firstButton, secondButton});
        popup->Show();
    }
}
