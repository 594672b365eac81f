/*
 * Makes, moves, finds and destroys the Qt Quick items that serve as scene objects, and gathers the
 * behaviours attached to them as QObject children. Destroy tears down behaviours and hides the
 * object at once, but leaves the deletion to the frame loop, so pointers to it hold until then.
 * FindObject and AllBehaviours search from the screen's stage.
 */
#include "SceneObjects.h"

#include "FrameLoop.h"
#include "SceneManager.h"
#include "Screen.h"

namespace {

void CollectBehaviours(const QQuickItem* object, std::vector<Behaviour*>& found)
{
    // An item that another engine fills, such as a web page's, carries no behaviour, and its insides are not ours to
    // look at: some of its children are not whole objects.
    if (object->property(SealedItem).toBool())
        return;
    for (QObject* child : object->children()) {
        if (auto* behaviour = qobject_cast<Behaviour*>(child); behaviour && !behaviour->IsDestroyed())
            found.push_back(behaviour);
    }
    for (const QQuickItem* child : object->childItems())
        CollectBehaviours(child, found);
}

// Depth first, and the first match wins. A hidden object rules out its whole branch.
QQuickItem* FindActive(QQuickItem* object, const QString& name)
{
    if (!object->isVisible())
        return nullptr;
    if (object->objectName() == name)
        return object;
    for (QQuickItem* child : object->childItems()) {
        if (QQuickItem* found = FindActive(child, name))
            return found;
    }
    return nullptr;
}

} // namespace

QQuickItem* NewObject(const QString& name, QQuickItem* parent)
{
    auto* const object = new QQuickItem(parent);
    object->setObjectName(name);
    return object;
}

QQuickItem* NewPersistentObject(const QString& name)
{
    return NewObject(name, SceneManager::Instance().PersistentRoot());
}

void DontDestroyOnLoad(QQuickItem* object)
{
    // Unloading a scene destroys its root, which the object no longer hangs under after this.
    SetParent(object, SceneManager::Instance().PersistentRoot());
}

void Destroy(QQuickItem* object)
{
    if (!object)
        return;
    const std::vector<Behaviour*> found = BehavioursIn(object);
    // Tearing down one behaviour may delete another, so each is held by a QPointer and checked
    // before use.
    for (const QPointer<Behaviour>& behaviour : std::vector<QPointer<Behaviour>>(found.begin(), found.end())) {
        if (behaviour)
            behaviour->TearDown();
    }
    // Hiding also keeps FindObject from returning it before it is deleted.
    object->setVisible(false);
    FrameLoop::Instance().DeleteAfterFrame(object);
}

void SetParent(QQuickItem* object, QQuickItem* parent)
{
    // The QObject parent owns and deletes the object, while the parent item places and draws it;
    // both must change together.
    object->setParent(parent);
    object->setParentItem(parent);
}

void SetAsLastSibling(QQuickItem* object)
{
    // The object needs a parent item, whose list of children then holds at least the object
    // itself.
    if (const QQuickItem* last = object->parentItem()->childItems().constLast(); last != object)
        object->stackAfter(last);
}

void FillParent(QQuickItem* object)
{
    // The anchors' class is private to Qt, hence the property system. The parent is read now, so
    // call this again after SetParent.
    object->property("anchors").value<QObject*>()->setProperty("fill", QVariant::fromValue(object->parentItem()));
}

QQuickItem* FindChild(const QQuickItem* parent, const QString& name)
{
    // Looks at direct children only, hidden ones included; a null parent has none.
    const QList<QQuickItem*> children = parent ? parent->childItems() : QList<QQuickItem*>();
    const auto found = std::ranges::find(children, name, &QObject::objectName);
    return found == children.end() ? nullptr : *found;
}

QQuickItem* FindObject(const QString& name)
{
    return FindActive(Screen::Instance().Stage(), name);
}

std::vector<Behaviour*> BehavioursIn(const QQuickItem* object)
{
    std::vector<Behaviour*> found;
    if (object)
        CollectBehaviours(object, found);
    return found;
}

std::vector<Behaviour*> AllBehaviours()
{
    return BehavioursIn(Screen::Instance().Stage());
}
