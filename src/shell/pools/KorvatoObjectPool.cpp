/*
 * Lends out list items by template and takes them back. Returned items wait hidden under a holder
 * for their template, and having that holder as parent is what marks an item as spare.
 */
#include "KorvatoObjectPool.h"

QQuickItem* KorvatoObjectPool::Spawn(const QString& templateName, QQuickItem* parent)
{
    auto& spares = GetPool(templateName);
    // A spare that was destroyed elsewhere leaves a null pointer in the queue.
    std::erase(spares, nullptr);
    if (spares.empty())
        return Assets::Instantiate(GetPrefab(templateName), parent);

    QQuickItem* const object = spares.front();
    spares.pop_front();
    SetParent(object, parent);
    object->setVisible(true);
    return object;
}

void KorvatoObjectPool::UnSpawn(const QString& templateName, QQuickItem* object)
{
    // An object that was queued twice would be handed out twice.
    if (!object || object->parentItem() == GetPoolParent(templateName))
        return;
    object->setVisible(false);
    SetParent(object, GetPoolParent(templateName));
    GetPool(templateName).emplace_back(object);
}

void KorvatoObjectPool::UnSpawnAllChild(const QString& templateName, QQuickItem* parent)
{
    // childItems() returns a copy of the list, so moving children away does not disturb the loop.
    for (QQuickItem* child : parent->childItems())
        UnSpawn(templateName, child);
}

QQmlComponent* KorvatoObjectPool::GetPrefab(const QString& templateName)
{
    if (!_prefabs.contains(templateName)) {
        // A failed lookup is not remembered, so the next call tries again.
        if (QQmlComponent* layout = Assets::Instance().Layout(AssetKind::Template, templateName))
            _prefabs[templateName] = layout;
    }
    return _prefabs.value(templateName);
}

QQuickItem* KorvatoObjectPool::GetPoolParent(const QString& templateName)
{
    // A reference into the map, so the assignment below stores the new holder.
    QQuickItem*& holder = _poolParents[templateName];
    if (!holder) {
        holder = NewObject(templateName + " Pool", item());
        holder->setVisible(false);
    }
    return holder;
}
