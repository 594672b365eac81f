#pragma once

#include <memory>
#include <vector>

/// Reuses objects that are needed every frame. A pooled type is default-constructible and has Clear(), which is
/// called when an instance comes back. Main thread only.
namespace ReferencePool {

template <typename T>
std::vector<std::unique_ptr<T>>& Spares()
{
    static std::vector<std::unique_ptr<T>> spares;
    return spares;
}

template <typename T>
struct Release {
    void operator()(T* instance) const
    {
        instance->Clear();
        Spares<T>().emplace_back(instance);
    }
};

/// Owns an instance until it goes back to the pool.
template <typename T>
using Pooled = std::unique_ptr<T, Release<T>>;

template <typename T>
Pooled<T> Acquire()
{
    auto& spares = Spares<T>();
    if (spares.empty())
        return Pooled<T>(new T);
    Pooled<T> instance(spares.back().release());
    spares.pop_back();
    return instance;
}

} // namespace ReferencePool

using ReferencePool::Pooled;
