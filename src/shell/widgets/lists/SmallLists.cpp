/*
 * Passes whole-list edits on to the item store and fills avatar rows from it by index. Edits made
 * before the component starts, when there is no store yet, are dropped, not kept for later.
 */
#include "SmallLists.h"

#include "WebImage.h"
#include "platform/engine/SceneObjects.h"
#include "shell/widgets/small/ButtonWidgets.h"

void SimplePagedList::SetItems(const QVariantList& list)
{
    if (Data())
        Data()->Reset(Wrap(list));
}

void SimplePagedList::AddItemsAt(int index, const QVariantList& list)
{
    if (Data())
        Data()->Insert(index, Wrap(list));
}

void SimplePagedList::RemoveItemsFrom(int index, int count)
{
    if (Data())
        Data()->Remove(index, count);
}

void SimplePagedList::RetrieveDataAndUpdate(int count)
{
    StartCoroutine(AppendEmptyLater(count));
}

Routine SimplePagedList::AppendEmptyLater(int count)
{
    co_await Seconds(0.5f);
    // The end is looked up after the wait, so the entries follow whatever was added meanwhile; a
    // negative count appends none.
    if (Data())
        Data()->Insert(Data()->Count(), std::vector<MyListItemModel>(std::size_t(std::max(count, 0))));
}

void IconList::KorvatoPagedList::UpdateViewsHolder(MyListItemViewsHolder* holder)
{
    const int index = holder->itemIndex();
    if (index < 0 || index >= ItemCount())
        return;
    WebImage::SetWebImage(holder->Find("mask/icon"), Data()->At(index).ModelData.toString());
}
