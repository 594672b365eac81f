#pragma once

#include "Framework.h"
#include "GameEventArgs.h"

#include <deque>

/// The scene's event pool. A subscription lasts until it is removed or its owner is gone.
class EventComponent : public FrameworkComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    /// An owner has one handler for each event class: subscribing again replaces it.
    template <typename E>
    void Subscribe(const QObject* owner, std::function<void(const E&)> handler)
    {
        Subscribe(E::EventId, owner, [handler = std::move(handler)](const GameEventArgs& event) {
            handler(static_cast<const E&>(event));
        });
    }

    template <typename E, typename Owner>
    void Subscribe(Owner* owner, void (Owner::*handler)(const E&))
    {
        Subscribe<E>(owner, std::bind_front(handler, owner));
    }

    template <typename E>
    void Unsubscribe(const QObject* owner)
    {
        Unsubscribe(E::EventId, owner);
    }

    /// Delivers the event in the next frame.
    template <typename E>
    void Fire(Pooled<E> event)
    {
        Enqueue(std::shared_ptr<E>(std::move(event)));
    }

    /// Delivers the event before it returns.
    template <typename E>
    void FireNow(Pooled<E> event)
    {
        Deliver(*event);
    }

protected:
    void Awake() override;

private:
    using Handler = std::function<void(const GameEventArgs&)>;
    struct Subscription {
        int id;
        QPointer<const QObject> owner;
        Handler handler;
    };
    struct Queued {
        qint64 frame;
        std::shared_ptr<GameEventArgs> event;
    };

    void Subscribe(int id, const QObject* owner, Handler handler);
    void Unsubscribe(int id, const QObject* owner);
    void Enqueue(std::shared_ptr<GameEventArgs> event);
    void Deliver(const GameEventArgs& event);
    void DeliverQueued();

    std::deque<Subscription> m_subscriptions; ///< A deque, so that a running handler stays in place when one is added.
    std::deque<Queued> m_queue;
    int m_delivering = 0;
};
