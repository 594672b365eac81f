#pragma once

#include "backend/records/ShopRecords.h"
#include "shell/widgets/lists/SmallLists.h"

Q_DECLARE_METATYPE(PayOrderProductInfo)

namespace PagedList {
/// The user's order records; each row's UserOrderRecordsItem shows one.
class UserOrderRecordsListAdapter : public SimplePagedList {
    Q_OBJECT
    QML_NAMED_ELEMENT(UserOrderRecordsList)

public:
    void UpdateViewsHolder(MyListItemViewsHolder* holder) override;
};
} // namespace PagedList
