/*
 * Keeps a list of hidden items and hands out the first free one, making another when none is left.
 * Being free is read from the item's visibility through IsFree, so hiding an item is what returns
 * it and no separate record of use is kept.
 */
#include "InventoryPool.h"

#include "platform/engine/Assets.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"

InventoryPoolBase::InventoryPoolBase(QQmlComponent* baseObject, QQuickItem* sceneRoot)
    : poolParent(NewObject(PoolParentName, sceneRoot ? sceneRoot : SceneManager::Instance().ActiveRoot()))
    , baseObject(baseObject)
{
}

InventoryPoolBase::InventoryPoolBase(const QString& templateName, QQuickItem* sceneRoot)
    : InventoryPoolBase(Assets::Instance().Layout(AssetKind::Template, templateName), sceneRoot)
{
}

void InventoryPoolBase::Fill(int startSize)
{
    itemPool.reserve(startSize);
    for (int i = 0; i < startSize; ++i)
        Instantiate();
}

QQuickItem* InventoryPoolBase::Instantiate()
{
    // The parent goes with its scene; from then on the pool makes nothing new.
    if (!poolParent)
        return nullptr;
    QQuickItem* const item =
        baseObject ? Assets::Instantiate(baseObject, poolParent) : NewObject(QStringLiteral("PoolItem"), poolParent);
    if (!item)
        return nullptr;
    item->setVisible(false);
    itemPool.emplace_back(item);
    return item;
}

QQuickItem* InventoryPoolBase::GetItem(bool createWhenNoneLeft)
{
    for (const QPointer<QQuickItem>& item : itemPool) {
        // Items destroyed elsewhere leave null entries in the list, which are passed over.
        if (item && IsFree(item)) {
            item->setVisible(true);
            return item;
        }
    }
    if (!createWhenNoneLeft)
        return nullptr;
    Log::Info(GrowthLine);
    // The extra item joins the list, so the pool stays larger from here on.
    QQuickItem* const item = Instantiate();
    if (item)
        item->setVisible(true);
    return item;
}

void InventoryPoolBase::Destroy(QQuickItem* item)
{
    if (!item || !poolParent)
        return;
    SetParent(item, poolParent);
    item->setVisible(false);
}

void InventoryPoolBase::DestroyAll()
{
    // Items still in use are taken back as well.
    for (const QPointer<QQuickItem>& item : itemPool)
        Destroy(item);
}
