/*
 * Feeds a QML list view from a C++ item store and builds its rows. Start creates the store and a
 * small QML delegate and hands both to the view, which then creates one holder per row. Each
 * holder finds its adapter through its parents, builds the row from the adapter's template, and
 * has UpdateViewsHolder fill it whenever its index changes. The adapter keeps the registered
 * holders, from which VisibleHolders works out what is in view.
 */
#include "PagedListBase.h"

#include "platform/engine/SceneObjects.h"

#include <QQmlContext>
#include <QQmlEngine>

QVariant PagedItemStore::data(const QModelIndex& index, int role) const
{
    if (role != Qt::UserRole || index.row() < 0 || index.row() >= Count())
        return {};
    return At(index.row()).ModelData;
}

// An index outside the list is moved to the nearest end.
void PagedItemStore::Insert(int index, std::vector<MyListItemModel> items)
{
    index = std::clamp(index, 0, Count());
    if (items.empty())
        return;
    // Row signals must match what the views know. After ResetShownCount they know of no rows, so
    // the change is made silently and a full reset then shows all items, old and new.
    if (m_shown != Count()) {
        m_items.insert(m_items.begin() + index, std::make_move_iterator(items.begin()),
                       std::make_move_iterator(items.end()));
        Resync();
        return;
    }
    // The last row is inclusive: three items at index 5 are announced as rows 5 to 7. Qt requires
    // this call before the data changes and endInsertRows after it.
    beginInsertRows({}, index, index + int(items.size()) - 1);
    m_items.insert(m_items.begin() + index, std::make_move_iterator(items.begin()),
                   std::make_move_iterator(items.end()));
    m_shown = Count();
    endInsertRows();
}

void PagedItemStore::Remove(int index, int count)
{
    index = std::clamp(index, 0, Count());
    // Cut to what is there: removing 5 from index 8 of 10 items removes 2.
    count = std::clamp(count, 0, Count() - index);
    if (count == 0)
        return;
    if (m_shown != Count()) {
        m_items.erase(m_items.begin() + index, m_items.begin() + index + count);
        Resync();
        return;
    }
    beginRemoveRows({}, index, index + count - 1);
    m_items.erase(m_items.begin() + index, m_items.begin() + index + count);
    m_shown = Count();
    endRemoveRows();
}

void PagedItemStore::Reset(std::vector<MyListItemModel> items)
{
    beginResetModel();
    m_items = std::move(items);
    m_shown = Count();
    endResetModel();
}

// Keeps the items but reports none; the next Insert or Remove that changes something brings the
// whole list back.
void PagedItemStore::ResetShownCount()
{
    beginResetModel();
    m_shown = 0;
    endResetModel();
}

void PagedItemStore::Resync()
{
    beginResetModel();
    m_shown = Count();
    endResetModel();
}

MyListItemViewsHolder::MyListItemViewsHolder(QQuickItem* parent)
    : QQuickItem(parent)
{
}

// Goes up from the parent and takes the first adapter found among an ancestor's QObject children,
// so the nearest one wins. Null when the holder is not below a list.
PagedListBase* MyListItemViewsHolder::Adapter() const
{
    // The holder lies in the list view's content item.
    for (const QQuickItem* up = parentItem(); up; up = up->parentItem()) {
        for (QObject* child : up->children()) {
            if (auto* const adapter = qobject_cast<PagedListBase*>(child))
                return adapter;
        }
    }
    return nullptr;
}

void MyListItemViewsHolder::componentComplete()
{
    QQuickItem::componentComplete();
    CreateRow();
}

void MyListItemViewsHolder::CreateRow()
{
    PagedListBase* const adapter = Adapter();
    // An existing row is kept, so a holder builds its row only once.
    if (!adapter || m_root)
        return;
    adapter->Register(this);
    if (QQmlComponent* const row = adapter->RowTemplate()) {
        // The template's own context lets its bindings reach the ids and properties of the place
        // where it was declared.
        QQmlContext* const context = row->creationContext() ? row->creationContext() : qmlContext(this);
        QObject* const made = row->beginCreate(context);
        m_root = qobject_cast<QQuickItem*>(made);
        if (!m_root) {
            delete made;
            Log::Warning("A list's row template is not an item");
            return;
        }
        // Keeps the QML garbage collector from deleting the row; as a QObject child it is deleted
        // with the holder.
        QQmlEngine::setObjectOwnership(m_root, QQmlEngine::CppOwnership);
        m_root->setParent(this);
        m_root->setParentItem(this);
        // Completed only after the parents are set, so that the row's completion handlers already
        // find it in place.
        row->completeCreate();
        // The holder takes the row's own size; the list then stretches it across, and the row with it.
        const auto follow = [this] {
            // A row without an implicit size is measured by its actual width or height, each on
            // its own.
            setImplicitSize(m_root->implicitWidth() > 0 ? m_root->implicitWidth() : m_root->width(),
                            m_root->implicitHeight() > 0 ? m_root->implicitHeight() : m_root->height());
        };
        follow();
        connect(m_root, &QQuickItem::implicitWidthChanged, this, follow);
        connect(m_root, &QQuickItem::implicitHeightChanged, this, follow);
        m_root->setSize(size());
    }
    // Comes before the first fill, because UpdateViewsHolder works through the components
    // collected here.
    adapter->CollectViews(this);
    // An index set before completion was only stored by setItemIndex, so its row is filled now.
    if (m_itemIndex >= 0)
        Guard([&] { adapter->UpdateViewsHolder(this); });
}

void MyListItemViewsHolder::setItemIndex(int index)
{
    if (m_itemIndex == index)
        return;
    // A recycled row comes back with a new index and is refilled below. Before completion, or with
    // a negative index, the value is only stored.
    m_itemIndex = index;
    emit itemIndexChanged();
    if (!isComponentComplete() || index < 0)
        return;
    if (PagedListBase* const adapter = Adapter())
        Guard([&] { adapter->UpdateViewsHolder(this); });
}

void MyListItemViewsHolder::geometryChange(const QRectF& now, const QRectF& before)
{
    QQuickItem::geometryChange(now, before);
    // Before CreateRow there is no row to resize; CreateRow passes on the size reached by then.
    if (m_root && now.size() != before.size())
        m_root->setSize(now.size());
}

// Follows names separated by slashes down from the row's root. Empty parts are skipped, so an
// empty path gives the root itself; a name that is not found gives null.
QQuickItem* MyListItemViewsHolder::Find(const QString& path) const
{
    QQuickItem* found = m_root;
    for (const QString& name : path.split('/', Qt::SkipEmptyParts)) {
        if (!found)
            return nullptr;
        found = FindChild(found, name);
    }
    return found;
}

void PagedListBase::Start()
{
    m_data = std::make_unique<PagedItemStore>();
    connect(m_data.get(), &QAbstractItemModel::rowsInserted, this, &PagedListBase::countChanged);
    connect(m_data.get(), &QAbstractItemModel::rowsRemoved, this, &PagedListBase::countChanged);
    connect(m_data.get(), &QAbstractItemModel::modelReset, this, &PagedListBase::countChanged);
    QQuickItem* const list = List();
    m_holderTemplate = std::make_unique<QQmlComponent>(qmlEngine(list));
    // Binding itemIndex to the view's index is what triggers filling and refilling. In a vertical
    // list the row takes the list's width and its own implicit height; in a horizontal one it is
    // the other way round.
    m_holderTemplate->setData("import QtQuick\nimport Korvato.Shell\n"
                              "MyListItemViewsHolder {\n"
                              "    required property int index\n"
                              "    readonly property bool across: ListView.view?.orientation === ListView.Horizontal\n"
                              "    itemIndex: index\n"
                              "    width: across ? implicitWidth : ListView.view?.width ?? implicitWidth\n"
                              "    height: across ? ListView.view?.height ?? implicitHeight : implicitHeight\n"
                              "}\n",
                              QUrl("qrc:/korvato/RowHolder.qml"));
    if (m_holderTemplate->isError())
        throw Error("The row holder does not load: " + m_holderTemplate->errorString());
    // Rows that scroll out are reused rather than destroyed, so a holder serves several indexes
    // during its life.
    list->setProperty("reuseItems", true);
    list->setProperty("delegate", QVariant::fromValue(m_holderTemplate.get()));
    list->setProperty("model", QVariant::fromValue<QObject*>(m_data.get()));
}

std::vector<MyListItemViewsHolder*> PagedListBase::VisibleHolders() const
{
    std::vector<MyListItemViewsHolder*> visible;
    const QQuickItem* const list = List();
    if (!list)
        return visible;
    // With contentY 300 and a height of 600 the view spans 300 to 900: a row at 250 of height 100
    // counts as visible, one starting at 900 does not.
    const qreal top = list->property("contentY").toReal(), bottom = top + list->height();
    for (const QPointer<MyListItemViewsHolder>& holder : m_holders) {
        // Rows in the recycling pool are hidden; rows in the cache above and below lie outside the view.
        if (holder && holder->isVisible() && holder->itemIndex() >= 0 && holder->y() < bottom
            && holder->y() + holder->height() > top)
            visible.push_back(holder);
    }
    // Holders are not kept in row order, and the paging takes the last element as the lowest
    // visible row.
    std::ranges::sort(visible, {}, &MyListItemViewsHolder::itemIndex);
    return visible;
}

void PagedListBase::CollectViews(MyListItemViewsHolder* holder)
{
    if (QQuickItem* const root = holder->Root()) {
        holder->rebuildListItem = GetComponent<RebuildListItem>(root);
        holder->PagedListItem = GetComponent<IPagedListItem>(root);
    }
}

// Makes one item per record in the same order, so positions in the page carry over to the store.
std::vector<MyListItemModel> PagedListBase::Wrap(const QVariantList& records)
{
    std::vector<MyListItemModel> items;
    items.reserve(std::max<std::size_t>(4, std::size_t(records.size())));
    for (const QVariant& record : records)
        items.push_back({record});
    return items;
}
