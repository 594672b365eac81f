#pragma once

#include "KorvatoPagedListAdapter.h"

/// What the small lists share: their items are set, inserted and removed as a whole.
class SimplePagedList : public PagedListBase {
    Q_OBJECT
    QML_ANONYMOUS

public:
    void SetItems(const QVariantList& list);
    void AddItemsAt(int index, const QVariantList& list);
    void RemoveItemsFrom(int index, int count);
    /// Half a second later, appends that many empty entries.
    void RetrieveDataAndUpdate(int count);

private:
    Routine AppendEmptyLater(int count);
};

namespace IconList {
/// Learner avatars by address. Each row shows its picture in the image at "mask/icon".
class KorvatoPagedList : public SimplePagedList {
    Q_OBJECT
    QML_NAMED_ELEMENT(IconPagedList)

public:
    void UpdateViewsHolder(MyListItemViewsHolder* holder) override;
};
} // namespace IconList
