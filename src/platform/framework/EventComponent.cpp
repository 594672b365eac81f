/*
 * Hands events to their subscribers, either at once or from a queue that is emptied at the frame
 * loop's event step. Both ways meet in Deliver, and subscriptions that have ended are swept out
 * only after the queue.
 */
#include "EventComponent.h"

#include "platform/engine/FrameLoop.h"

void EventComponent::Awake()
{
    connect(&FrameLoop::Instance(), &FrameLoop::eventStep, this, &EventComponent::DeliverQueued);
}

void EventComponent::Subscribe(int id, const QObject* owner, Handler handler)
{
    Unsubscribe(id, owner);
    m_subscriptions.push_back({id, owner, std::move(handler)});
}

void EventComponent::Unsubscribe(int id, const QObject* owner)
{
    for (Subscription& subscription : m_subscriptions) {
        // Only marks the entry as ended: erasing it here could destroy a handler that is running
        // or shift the indexes Deliver is using.
        if (subscription.id == id && subscription.owner == owner)
            subscription.owner.clear();
    }
}

void EventComponent::Enqueue(std::shared_ptr<GameEventArgs> event)
{
    m_queue.push_back({Time::FrameCount(), std::move(event)});
}

void EventComponent::Deliver(const GameEventArgs& event)
{
    ++m_delivering;
    // The count is fixed first, so a handler added during delivery waits for the next event.
    for (size_t i = 0, count = m_subscriptions.size(); i < count; ++i) {
        if (const Subscription& subscription = m_subscriptions[i]; subscription.owner && subscription.id == event.Id())
            Guard([&] { subscription.handler(event); });
    }
    --m_delivering;
}

void EventComponent::DeliverQueued()
{
    // Events queued in this frame stay, so a handler that fires again cannot keep this loop going.
    while (!m_queue.empty() && m_queue.front().frame < Time::FrameCount()) {
        const Queued next = std::move(m_queue.front());
        m_queue.pop_front();
        Deliver(*next.event);
    }
    if (m_delivering == 0)
        std::erase_if(m_subscriptions, [](const Subscription& subscription) { return !subscription.owner; });
}
