#pragma once

#include "platform/engine/Log.h"

#include <QPointer>

#include <functional>
#include <vector>

/// Handlers of one event of the belt service. An owner has one handler, which goes with it; adding again replaces
/// it. A handler that is removed while the event is raised is not called any more.
template <typename... Arguments>
class BluetoothEvent {
public:
    using Handler = std::function<void(Arguments...)>;

    void Add(const QObject* owner, Handler handler)
    {
        Remove(owner);
        m_handlers.push_back({QPointer(owner), std::make_shared<Handler>(std::move(handler))});
    }

    void Remove(const QObject* owner)
    {
        std::erase_if(m_handlers, [owner](const Entry& entry) { return entry.owner.isNull() || entry.owner == owner; });
    }

    int Count() const
    {
        return int(std::ranges::count_if(m_handlers, [](const Entry& entry) { return !entry.owner.isNull(); }));
    }

    void Raise(const Arguments&... arguments) const
    {
        const std::vector<Entry> handlers = m_handlers;
        for (const Entry& entry : handlers) {
            const bool stillThere = std::ranges::any_of(
                m_handlers, [&](const Entry& now) { return now.handler == entry.handler && !now.owner.isNull(); });
            if (stillThere)
                Guard([&] { (*entry.handler)(arguments...); });
        }
    }

private:
    struct Entry {
        QPointer<const QObject> owner;
        std::shared_ptr<Handler> handler;
    };

    std::vector<Entry> m_handlers;
};
