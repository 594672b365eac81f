/*
 * Adds paging to the list. LateUpdate watches how far the visible rows reach and asks StartFeach
 * for a page; the completion appends the records and clears _Fetching, which allows the next
 * request. ResetList starts over and makes answers still on their way void.
 */
#include "KorvatoPagedListAdapter.h"

void KorvatoPagedListAdapter::ResetList()
{
    if (Data() && Data()->Count() > 0)
        Data()->Reset({});
    _Fetching = false;
    _LoadedAll = false;
    ++m_generation;
}

void KorvatoPagedListAdapter::InsertItemAtEnd(const QVariantList& records)
{
    if (Data())
        Data()->Insert(Data()->Count(), Wrap(records));
}

void KorvatoPagedListAdapter::InsertItemAtStart(const QVariantList& records)
{
    if (Data())
        Data()->Insert(0, Wrap(records));
}

void KorvatoPagedListAdapter::ClearData()
{
    if (Data())
        Data()->ResetShownCount();
}

void KorvatoPagedListAdapter::LateUpdate()
{
    if (!IsInitialized() || _Fetching || _LoadedAll || !StartFeach)
        return;
    const std::vector<MyListItemViewsHolder*> visible = VisibleHolders();
    // With 20 items and index 15 as the last visible row, 4 remain and nothing happens; at index
    // 16, 3 remain and a page is requested. An empty list gives 0, so the first page loads the
    // same way.
    const int shown = visible.empty() ? 0 : visible.back()->itemIndex() + 1;
    if (ItemCount() - shown <= 3)
        StartPreFetching();
}

void KorvatoPagedListAdapter::StartPreFetching()
{
    if (!StartFeach)
        return;
    // Set before the call, because a loader that answers at once clears it again inside the call.
    _Fetching = true;
    // The copy keeps the function alive if StartFeach is replaced while it runs.
    const auto loader = StartFeach;
    loader([self = QPointer(this), generation = m_generation](const QVariantList* records, bool loadedAll) {
        // A page that was asked for before the list was reset belongs to the list as it was.
        if (self && !self->IsDestroyed() && generation == self->m_generation)
            self->OnPreFetchingFinished(records, loadedAll);
    });
}

void KorvatoPagedListAdapter::OnPreFetchingFinished(const QVariantList* records, bool loadedAll)
{
    // Null records add nothing, yet still end the request.
    if (records)
        InsertItemAtEnd(*records);
    _Fetching = false;
    _LoadedAll = loadedAll;
}

void KorvatoPagedListAdapter::UpdateViewsHolder(MyListItemViewsHolder* holder)
{
    const int index = holder->itemIndex();
    if (index < 0 || index >= ItemCount())
        return;
    if (holder->rebuildListItem)
        holder->rebuildListItem->MarkForRebuild();
    if (holder->PagedListItem)
        holder->PagedListItem->SetData(Data()->At(index).ModelData, index);
    if (holder->rebuildListItem)
        holder->rebuildListItem->UnmarkForRebuild();
    // Rows whose height follows their content are measured again once laid out.
    QMetaObject::invokeMethod(List(), "forceLayout", Qt::QueuedConnection);
}
