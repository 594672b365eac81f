/*
 * Binds a recycled list row to the record at its index by handing that record to the row's
 * UserOrderRecordsItem.
 */
#include "UserOrderRecordsList.h"

#include "UserOrderRecordsItem.h"
#include "platform/engine/SceneObjects.h"

void PagedList::UserOrderRecordsListAdapter::UpdateViewsHolder(MyListItemViewsHolder* holder)
{
    const int index = holder->itemIndex();
    // A holder whose index lies outside the list, or that has no root item, is left untouched.
    if (index < 0 || index >= ItemCount() || !holder->Root())
        return;
    if (auto* const row = GetComponent<UserOrderRecordsItem>(holder->Root())) {
        const QVariant& record = Data()->At(index).ModelData;
        row->SetData(record.isValid() ? std::optional(record.value<PayOrderProductInfo>()) : std::nullopt);
    }
}
