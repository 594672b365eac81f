#pragma once

#include <functional>

struct ResponseData;

/// How a request answers. Either callback may be empty.
template <typename Reply>
using OnSuccess = std::function<void(const Reply&)>;
using OnFailure = std::function<void(const ResponseData&)>;

/// Calls the callback unless it is empty.
template <typename Signature, typename... Arguments>
void CallIfSet(const std::function<Signature>& callback, Arguments&&... arguments)
{
    if (callback)
        callback(std::forward<Arguments>(arguments)...);
}
