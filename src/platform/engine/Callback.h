#pragma once

#include "Log.h"

#include <QPointer>

#include <concepts>

/// Wraps a callback so that it does nothing once isWanted() is false, and so that its errors are logged.
template <typename Callback>
auto OnlyWhile(std::predicate auto isWanted, Callback callback)
{
    return [ isWanted = std::move(isWanted), callback = std::move(callback) ]<typename... Arguments>(
        Arguments && ... arguments) requires std::invocable<const Callback&, Arguments...>
    {
        if (isWanted())
            Guard([&] { callback(std::forward<Arguments>(arguments)...); });
    };
}

/// A callback that dies with its owner.
auto OwnedBy(const QObject* owner, auto callback)
{
    return OnlyWhile([owner = QPointer(owner)] { return !owner.isNull(); }, std::move(callback));
}
