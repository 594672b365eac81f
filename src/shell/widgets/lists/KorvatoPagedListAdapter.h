#pragma once

#include "PagedListBase.h"

#include <functional>

/// The app's paged list: it fills each row through the row's IPagedListItem, and loads the next page by itself once
/// fewer than four unseen items remain below the last visible row.
class KorvatoPagedListAdapter : public PagedListBase {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Called once for a page: the page's records, or none, and whether no further page exists.
    using Completion = std::function<void(const QVariantList* records, bool loadedAll)>;

    /// Set by the owning page; none turns paging off. It must call the completion once.
    std::function<void(Completion)> StartFeach;

    void ResetList();
    void InsertItemAtEnd(const QVariantList& records);
    void InsertItemAtStart(const QVariantList& records);
    void InsertOneAtEnd(const QVariant& record) { InsertItemAtEnd({record}); }
    void InsertOneAtStart(const QVariant& record) { InsertItemAtStart({record}); }
    /// The list shows nothing; the items stay.
    void ClearData();
    void StartPreFetching();
    void OnPreFetchingFinished(const QVariantList* records, bool loadedAll);

    void UpdateViewsHolder(MyListItemViewsHolder* holder) override;

    bool _Fetching = false;
    bool _LoadedAll = false;

protected:
    void LateUpdate() override;

private:
    /// Counts the resets, so that a page asked for before one is dropped.
    int m_generation = 0;
};
