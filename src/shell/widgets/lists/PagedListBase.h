#pragma once

#include "platform/engine/Behaviour.h"

#include <QAbstractListModel>
#include <QQmlComponent>
#include <QVariant>

class PagedListBase;

/// A row that shows a record: the list hands it the record whenever the row comes to stand for another item.
class IPagedListItem {
public:
    virtual ~IPagedListItem() = default;
    virtual void SetData(const QVariant& record, int index) = 0;
};

/// A row told when the list lays it out again.
class RebuildListItem {
public:
    virtual ~RebuildListItem() = default;
    virtual void MarkForRebuild() = 0;
    virtual void UnmarkForRebuild() = 0;
};

struct MyListItemModel {
    QVariant ModelData;
};

/// The items of a list, and how many of them the list shows. The list view reads it as its model.
class PagedItemStore : public QAbstractListModel {
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : m_shown; }
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override { return {{Qt::UserRole, "record"}}; }

    int Count() const { return int(m_items.size()); }
    const MyListItemModel& At(int index) const { return m_items.at(std::size_t(index)); }
    void Insert(int index, std::vector<MyListItemModel> items);
    void Remove(int index, int count);
    void Reset(std::vector<MyListItemModel> items);
    /// The list shows nothing, while the items stay; the next change shows them all again.
    void ResetShownCount();

private:
    void Resync();

    std::vector<MyListItemModel> m_items;
    int m_shown = 0;
};

/// One live row of a recycling list: the list view's delegate. It makes its row from the list's template once, and
/// has the row filled whenever it comes to stand for another item.
class MyListItemViewsHolder : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int itemIndex READ itemIndex WRITE setItemIndex NOTIFY itemIndexChanged)

public:
    explicit MyListItemViewsHolder(QQuickItem* parent = nullptr);

    int itemIndex() const { return m_itemIndex; }
    void setItemIndex(int index);
    QQuickItem* Root() const { return m_root; }
    /// The item below the row's root along a path of names such as "Button/Name".
    QQuickItem* Find(const QString& path) const;

    IPagedListItem* PagedListItem = nullptr;
    RebuildListItem* rebuildListItem = nullptr;

signals:
    void itemIndexChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    PagedListBase* Adapter() const;
    void CreateRow();

    int m_itemIndex = -1;
    QPointer<QQuickItem> m_root;
};

/// What the app's recycling lists share: the item store, the rows made from a template and filled by index, on a
/// ListView that recycles them. Declare it inside the ListView.
class PagedListBase : public Behaviour {
    Q_OBJECT
    QML_ANONYMOUS
    /// The row template. Its root carries the row's behaviours.
    Q_PROPERTY(QQmlComponent* rowTemplate MEMBER m_rowTemplate NOTIFY rowTemplateChanged)
    Q_PROPERTY(int count READ ItemCount NOTIFY countChanged)

public:
    /// The item store; none before the component starts.
    PagedItemStore* Data() const { return m_data.get(); }
    int ItemCount() const { return m_data ? m_data->Count() : 0; }
    bool IsInitialized() const { return m_data != nullptr; }
    QQuickItem* List() const { return item(); }
    QQmlComponent* RowTemplate() const { return m_rowTemplate; }

    /// The live rows that the list shows, from top to bottom.
    std::vector<MyListItemViewsHolder*> VisibleHolders() const;
    /// Builds the row's views; called once, when its object exists.
    virtual void CollectViews(MyListItemViewsHolder* holder);
    /// Fills the row for its item index.
    virtual void UpdateViewsHolder(MyListItemViewsHolder* holder) = 0;

signals:
    void rowTemplateChanged();
    void countChanged();

protected:
    void Start() override;
    /// Records to items, in order.
    static std::vector<MyListItemModel> Wrap(const QVariantList& records);

private:
    friend class MyListItemViewsHolder;
    void Register(MyListItemViewsHolder* holder)
    {
        std::erase_if(m_holders, [](const QPointer<MyListItemViewsHolder>& gone) { return gone.isNull(); });
        m_holders.push_back(holder);
    }

    std::unique_ptr<PagedItemStore> m_data;
    QPointer<QQmlComponent> m_rowTemplate;
    std::unique_ptr<QQmlComponent> m_holderTemplate;
    std::vector<QPointer<MyListItemViewsHolder>> m_holders;
};
