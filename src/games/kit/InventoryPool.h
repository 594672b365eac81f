#pragma once

#include "platform/engine/SceneObjects.h"

#include <QPointer>

#include <type_traits>

class QQmlComponent;

/// Items made ahead from one template, handed out while they are free and free again once they are deactivated.
/// The items wait under a new "_PoolParent" object at the root of the scene, which owns them; the pool only refers
/// to them, so that it may outlive that scene harmlessly.
class InventoryPoolBase {
public:
    static inline const QString PoolParentName = QStringLiteral("_PoolParent");
    static inline const QString GrowthLine =
        QStringLiteral("New object created, considering increasing the pool size if this is logged often");

    Q_DISABLE_COPY(InventoryPoolBase)
    InventoryPoolBase(InventoryPoolBase&&) = default;
    InventoryPoolBase& operator=(InventoryPoolBase&&) = default;

    const std::vector<QPointer<QQuickItem>>& Items() const { return itemPool; }
    QQuickItem* PoolParent() const { return poolParent; }
    /// Puts the item back under the pool's parent, inactive.
    void Destroy(QQuickItem* item);
    void DestroyAll();

protected:
    /// The scene root defaults to that of the scene loaded alone.
    InventoryPoolBase(QQmlComponent* baseObject, QQuickItem* sceneRoot);
    InventoryPoolBase(const QString& templateName, QQuickItem* sceneRoot);
    ~InventoryPoolBase() = default;

    void Fill(int startSize);
    /// A new copy of the template under the parent, inactive; an empty object when there is no template.
    QQuickItem* Instantiate();
    QQuickItem* GetItem(bool createWhenNoneLeft);
    virtual bool IsFree(const QQuickItem* item) const = 0;

    std::vector<QPointer<QQuickItem>> itemPool;
    QPointer<QQuickItem> poolParent;
    QPointer<QQmlComponent> baseObject;
};

/// A pool of components T, one on each item, or of plain scene objects without T. An item with a component is free
/// when it is itself inactive; a plain object, when it is not active in the scene.
template <typename T = void>
class InventoryPool final : public InventoryPoolBase {
public:
    /// From a template, or from the name of one.
    template <typename Template>
    InventoryPool(Template baseObject, int startSize, QQuickItem* sceneRoot = nullptr)
        : InventoryPoolBase(baseObject, sceneRoot)
    {
        Fill(startSize);
    }

    /// The first free item (its component), activated; when none is free, a new one, or none without
    /// createWhenNoneLeft.
    auto* Get(bool createWhenNoneLeft = true)
    {
        if constexpr (std::is_void_v<T>)
            return GetItem(createWhenNoneLeft);
        else
            return Component(GetItem(createWhenNoneLeft));
    }
    using InventoryPoolBase::Destroy;
    void Destroy(T* component) requires(!std::is_void_v<T>)
    {
        InventoryPoolBase::Destroy(component ? component->item() : nullptr);
    }
    static T* Component(const QQuickItem* item) requires(!std::is_void_v<T>)
    {
        return item ? GetComponent<T>(item) : nullptr;
    }

private:
    bool IsFree(const QQuickItem* item) const override
    {
        if constexpr (std::is_void_v<T>) {
            return !item->isVisible();
        } else {
            // Qt tells only whether an item is shown with its parents: one under a hidden parent counts as in use.
            const QQuickItem* parent = item->parentItem();
            return !item->isVisible() && (!parent || parent->isVisible());
        }
    }
};
