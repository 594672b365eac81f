#pragma once

#include "Callback.h"
#include "Routine.h"

#include <QQmlParserStatus>
#include <QQuickItem>

/// A piece of logic on a scene object, stepped by the frame loop. Declare it in QML inside its item, or add it with
/// AddComponent. It is active while it is enabled and its item is visible.
///
/// Its routines go on while it is inactive, and end when it is destroyed.
class Behaviour : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ANONYMOUS
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)

public:
    /// While one exists, behaviours made by QML wait; they then wake in the order of their declaration.
    class Batch {
    public:
        Batch();
        ~Batch();
        Q_DISABLE_COPY_MOVE(Batch)

    private:
        friend class Behaviour;
        static inline Batch* s_current = nullptr;
        Batch* const m_outer;
        std::vector<QPointer<Behaviour>> m_waiting;
    };

    explicit Behaviour(QObject* parent = nullptr);

    /// The scene object that carries it; none for a behaviour that runs without a window.
    QQuickItem* item() const { return qobject_cast<QQuickItem*>(parent()); }

    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    bool IsActive() const { return m_active; }
    bool IsDestroyed() const { return m_destroyed; }

    RoutineHandle StartCoroutine(Routine routine);
    void StopAllCoroutines();

    /// A callback that does nothing once this behaviour is destroyed.
    auto WhileAlive(auto callback)
    {
        return OnlyWhile([self = QPointer(this)] { return self && !self->IsDestroyed(); }, std::move(callback));
    }

    /// The two ends of its life. AddComponent, QML and Destroy call them.
    void Wake();
    void TearDown();

signals:
    void enabledChanged();

protected:
    /// Once, when its whole template exists, active or not.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before its first update.
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    void classBegin() override;
    void componentComplete() override;

private:
    friend class FrameLoop;
    void RefreshActive();

    bool m_enabled = true;
    bool m_batched = false;
    bool m_awake = false;
    bool m_active = false;
    bool m_started = false;
    bool m_destroyed = false;
};

template <std::derived_from<Behaviour> T, typename... Arguments>
T* AddComponent(QObject* owner, Arguments&&... arguments)
{
    T* const behaviour = new T(std::forward<Arguments>(arguments)...);
    behaviour->setParent(owner);
    behaviour->Wake();
    return behaviour;
}
