#pragma once

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObjects.h"

#include <mutex>
#include <stack>

/// Gives a behaviour T one instance for the run: `class T : public Behaviour, public ComponentSingleton<T>`.
template <typename T>
class ComponentSingleton {
public:
    /// The active T of a loaded scene, or else a new one that outlives scenes. None once the app has begun to quit,
    /// and for the rest of the run once the instance has been destroyed.
    static T* Instance()
    {
        if (m_ShuttingDown || !Engine::Exists() || Engine::Instance().IsQuitting())
            return nullptr;
        const std::scoped_lock locked(m_Lock);
        if (!m_Instance)
            m_Instance = FindObjectOfType<T>();
        if (!m_Instance)
            m_Instance =
                AddComponent<T>(NewPersistentObject(T::staticMetaObject.className() + QString(" (Singleton)")));
        return m_Instance;
    }

protected:
    ComponentSingleton()
    {
        QObject::connect(&Engine::Instance(), &QObject::destroyed, [] { m_ShuttingDown = false; });
    }
    ~ComponentSingleton() { m_ShuttingDown = true; }

private:
    static inline bool m_ShuttingDown = false;
    static inline std::recursive_mutex m_Lock;
    static inline QPointer<T> m_Instance;
};

/// One T for each scene, on an object that all such singletons share.
template <typename T>
class ComponentSingletonBrennolt {
public:
    static T* Instance()
    {
        if (!_instance) {
            const QString name = "ComponentSingletonBrennolt";
            QQuickItem* object = FindObject(name);
            if (!object)
                object = NewObject(name, SceneManager::Instance().ActiveRoot());
            T* const present = GetComponent<T>(object);
            _instance = present ? present : AddComponent<T>(object);
        }
        return _instance;
    }

private:
    static inline QPointer<T> _instance;
};

/// The run's one T, on a persistent object named after its class; made on first use, and again if it was destroyed.
template <typename T>
T* PersistentInstance(QPointer<T>& instance)
{
    if (!instance)
        instance = AddComponent<T>(NewPersistentObject(T::staticMetaObject.className()));
    return instance;
}

template <typename T>
class ObjectPoolManager {
public:
    std::unique_ptr<T> New()
    {
        if (m_obj.empty())
            return std::make_unique<T>();
        std::unique_ptr<T> spare = std::move(m_obj.top());
        m_obj.pop();
        return spare;
    }

    std::stack<std::unique_ptr<T>> m_obj;
};
