#pragma once

#include "backend/records/ShopRecords.h"
#include "platform/engine/Behaviour.h"
#include "platform/framework/forms/PageState.h"

/// One row of the order records.
class UserOrderRecordsItem : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    UI_FIELD(TextState, OrderType)
    UI_FIELD(TextState, TransactionStatus)
    UI_FIELD(TextState, ProductName)
    UI_FIELD(TextState, Amount)
    UI_FIELD(TextState, OrderUuid)
    UI_FIELD(TextState, PayTime)
    UI_FIELD(TextState, PayeeName)
    UI_FIELD(ButtonState, copyButton)
    UI_FIELD(ImageState, ProductPicture)
    /// The product picture's item, which the layout names; it shows ProductPicture.
    Q_PROPERTY(QQuickItem* productImage MEMBER m_productImage)

public:
    /// None leaves the row as it is.
    void SetData(const std::optional<PayOrderProductInfo>& record);

protected:
    /// The copy button puts the shown order number on the clipboard.
    void Start() override;

private:
    QQuickItem* m_productImage = nullptr;
};
