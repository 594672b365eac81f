#pragma once

#include "Log.h"

#include <typeinfo>

/// A service of which one exists at a time, owned by whoever made it and reachable from anywhere while it lives.
template <typename T>
class Ambient {
public:
    static bool Exists() { return s_current != nullptr; }
    static T& Instance()
    {
        if (!s_current)
            throw Error(QString("Service not running: ") + typeid(T).name());
        return *static_cast<T*>(s_current);
    }

protected:
    Ambient() { s_current = this; }
    ~Ambient()
    {
        if (s_current == this)
            s_current = nullptr;
    }
    Q_DISABLE_COPY_MOVE(Ambient)

private:
    static inline Ambient* s_current = nullptr;
};
