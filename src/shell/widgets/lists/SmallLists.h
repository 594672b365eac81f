#pragma once

#include "KorvatoPagedListAdapter.h"
#include "backend/records/AccountRecords.h"
#include "backend/records/ShopRecords.h"

Q_DECLARE_METATYPE(AreaCode)
Q_DECLARE_METATYPE(PayOrderProductInfo)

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

namespace PagedList {
/// The phone country and area codes, asked of the backend when the list starts. A row names its country at
/// "Button/Name" and its code at "Button/Area"; a click on "Button" chooses the row's code.
class SelectPhoneArea : public PagedListBase {
    Q_OBJECT
    QML_NAMED_ELEMENT(SelectPhoneAreaList)

public:
    void UpdateViewsHolder(MyListItemViewsHolder* holder) override;
    void InsertItemAtStart(const QList<AreaCode>& codes);

signals:
    void OnSelectArea(const AreaCode& code);
    /// The same choice, for layouts: the code with its plus sign.
    void areaSelected(const QString& phoneCode);

protected:
    void Start() override;

private:
    std::map<const MyListItemViewsHolder*, QPointer<QObject>> m_clicks;
};

/// The user's order records; each row's UserOrderRecordsItem shows one.
class UserOrderRecordsListAdapter : public SimplePagedList {
    Q_OBJECT
    QML_NAMED_ELEMENT(UserOrderRecordsList)

public:
    void UpdateViewsHolder(MyListItemViewsHolder* holder) override;
};
} // namespace PagedList
