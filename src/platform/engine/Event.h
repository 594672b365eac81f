#pragma once

#include "Log.h"

#include <QPointer>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace EventOwners {
/// Whether a handler of this owner may still run: the owner exists and, when it is a behaviour, is not destroyed.
bool Lives(const QObject* owner);
} // namespace EventOwners

/// The handlers of one event, each bound to an owner.
///
/// - They run in the order of their adding, each under Guard: one that throws does not keep the others from running.
/// - An owner has one handler. Adding again replaces it, and counts as a new adding: it runs last.
/// - A handler dies with its owner: once the owner is deleted, or a behaviour destroyed, it is never called again.
/// - Raising runs the handlers that were there when it began. One removed meanwhile is not called any more, and one
///   added meanwhile waits for the next raise.
template <typename... Arguments>
class Event {
public:
    using Handler = std::function<void(Arguments...)>;

    void Add(const QObject* owner, Handler handler)
    {
        Remove(owner);
        m_handlers.push_back({QPointer(owner), std::make_shared<Handler>(std::move(handler))});
    }

    /// Also forgets the handlers whose owners are gone.
    void Remove(const QObject* owner)
    {
        std::erase_if(m_handlers, [owner](const Entry& entry) { return entry.owner.isNull() || entry.owner == owner; });
    }

    /// The handlers that would run.
    int Count() const
    {
        return int(
            std::ranges::count_if(m_handlers, [](const Entry& entry) { return EventOwners::Lives(entry.owner); }));
    }

    void Raise(const Arguments&... arguments) const
    {
        const std::vector<Entry> handlers = m_handlers;
        for (const Entry& entry : handlers) {
            const bool stillThere = std::ranges::any_of(m_handlers, [&](const Entry& now) {
                return now.handler == entry.handler && EventOwners::Lives(now.owner);
            });
            if (stillThere)
                Guard([&] { (*entry.handler)(arguments...); });
        }
    }

private:
    struct Entry {
        QPointer<const QObject> owner;
        /// Shared, so that the copy taken when raising can tell whether this handler is still the one added.
        std::shared_ptr<Handler> handler;
    };

    std::vector<Entry> m_handlers;
};
