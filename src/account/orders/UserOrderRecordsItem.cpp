#include "UserOrderRecordsItem.h"

#include "platform/framework/Texts.h"
#include "shell/GameEntry.h"
#include "shell/widgets/lists/WebImage.h"

namespace {

QString OrderTypeText(const QString& type)
{
    static const QMap<QString, QString> keys{{"1", TEXT_KEY("Goods")},
                                             {"2", TEXT_KEY("Membership")},
                                             {"3", TEXT_KEY("Course")},
                                             {"4", TEXT_KEY("Virtual goods")},
                                             {"5", TEXT_KEY("Special area")}};
    return GameEntry::GetLocalText(keys.value(type, TEXT_KEY("unknown")));
}

QString TransactionStatusText(const QString& status)
{
    static const QMap<QString, QString> keys{{"1", TEXT_KEY("Paid")}, {"2", TEXT_KEY("Unsubscribed")}};
    return GameEntry::GetLocalText(keys.value(status, TEXT_KEY("unknown")));
}

} // namespace

void UserOrderRecordsItem::SetData(const std::optional<PayOrderProductInfo>& record)
{
    if (!record)
        return;
    OrderType.setText(OrderTypeText(record->orderType));
    TransactionStatus.setText(TransactionStatusText(record->transactionStatus));
    WebImage::SetWebImage(m_productImage, record->orderProductTitleImg);
    ProductName.setText(record->orderProductName);
    Amount.setText(record->monetaryUnit + " " + QString::number(record->actualPayAmount));
    OrderUuid.setText(record->orderUuid);
    PayTime.setText(record->payTime);
    PayeeName.setText(record->payeeName);
}
