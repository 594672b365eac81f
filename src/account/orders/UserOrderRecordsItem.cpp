/*
 * Fills one row of the order list from its record: type and status codes become localized names,
 * price and time are formatted, and the other texts are shown as received. Rows are recycled, so
 * SetData may run many times on one row and overwrites what the row showed before. Start wires the
 * copy button, which works on whatever the row shows when it is clicked.
 */
#include "UserOrderRecordsItem.h"

#include "platform/framework/Texts.h"
#include "shell/GameEntry.h"
#include "shell/Tools.h"
#include "shell/widgets/lists/WebImage.h"
#include "ui/text/Format.h"

namespace {

QString GetOrderTypeName(const QString& type)
{
    // The table holds text keys and is built once, while the translation is looked up on each
    // call. "2" gives the member order's text; "9" is not listed and gives the fixed word.
    static const QMap<QString, QString> keys{{"1", TEXT_KEY("orderType.Physical order")},
                                             {"2", TEXT_KEY("orderType.Member order")},
                                             {"3", TEXT_KEY("orderType.Course merchandise order")},
                                             {"4", TEXT_KEY("orderType.Virtual goods order")},
                                             {"5", TEXT_KEY("orderType.Special area order")}};
    // An unlisted type says so as it is, in no language of its own.
    return keys.contains(type) ? GameEntry::GetLocalText(keys[type]) : QString("unknown");
}

QString GettransactionStatus(const QString& status)
{
    static const QMap<QString, QString> keys{{"1", TEXT_KEY("transactionStatus.Successful transaction")},
                                             {"2", TEXT_KEY("transactionStatus.Unsubscribed")}};
    return keys.contains(status) ? GameEntry::GetLocalText(keys[status]) : QString("unknown");
}

} // namespace

void UserOrderRecordsItem::SetData(const std::optional<PayOrderProductInfo>& record)
{
    if (!record)
        return;
    OrderType.setText(GetOrderTypeName(record->orderType));
    TransactionStatus.setText(GettransactionStatus(record->transactionStatus));
    // A recycled row must not keep the picture of the order it showed before.
    ProductPicture.setImage({});
    WebImage::SetWebImage(m_productImage, record->orderProductTitleImg);
    ProductName.setText(record->orderProductName);
    Amount.setText(Format::Price(record->actualPayAmount, record->monetaryUnit));
    OrderUuid.setText(record->orderUuid);
    // A time that does not fit this pattern, an empty one included, parses as invalid, and the row
    // then shows the received text unchanged.
    const QDateTime paid = QDateTime::fromString(record->payTime, "yyyy-MM-dd HH:mm:ss");
    PayTime.setText(paid.isValid() ? Format::DateTime(paid) : record->payTime);
    PayeeName.setText(record->payeeName);
}

void UserOrderRecordsItem::Start()
{
    // The number is read at the click and not captured here, so a recycled row copies the order it
    // shows now.
    copyButton.OnClick(this, [this] { Tools::CopyText(OrderUuid.text()); });
}
