#pragma once

#include "Behaviour.h"

// A scene object is a QQuickItem, its name is its objectName, and it is active while it is visible.

/// A property that, set true, keeps an item's insides out of every search for behaviours.
inline constexpr char SealedItem[] = "korvatoSealed";

QQuickItem* NewObject(const QString& name, QQuickItem* parent);
/// A new object that outlives scene changes.
QQuickItem* NewPersistentObject(const QString& name);
void DontDestroyOnLoad(QQuickItem* object);

/// Ends the behaviours on and below the object and takes it off the screen. It is deleted after the frame.
void Destroy(QQuickItem* object);

/// Moves the object under the parent, which owns it from then on.
void SetParent(QQuickItem* object, QQuickItem* parent);
void SetAsLastSibling(QQuickItem* object);
/// Keeps the object as large as its present parent.
void FillParent(QQuickItem* object);

/// The direct child of that name, active or not.
QQuickItem* FindChild(const QQuickItem* parent, const QString& name);
/// The first active object of that name in any scene.
QQuickItem* FindObject(const QString& name);

/// The living behaviours on and below the object, its own first.
std::vector<Behaviour*> BehavioursIn(const QQuickItem* object);
std::vector<Behaviour*> AllBehaviours();

/// The first behaviour of that type on or below the object.
template <typename T>
T* GetComponent(const QQuickItem* object)
{
    for (Behaviour* behaviour : BehavioursIn(object)) {
        if (T* found = dynamic_cast<T*>(behaviour))
            return found;
    }
    return nullptr;
}

/// The first active behaviour of that type in any scene.
template <typename T>
T* FindObjectOfType()
{
    for (Behaviour* behaviour : AllBehaviours()) {
        if (T* found = dynamic_cast<T*>(behaviour); found && found->IsActive())
            return found;
    }
    return nullptr;
}
