#pragma once

#include "ReferencePool.h"

/// What an event of the event pool carries. Handlers keep the payload, never this object: it is reused.
class GameEventArgs {
public:
    virtual ~GameEventArgs() = default;
    virtual int Id() const = 0;
    virtual void Clear() = 0;

protected:
    static int NextEventId()
    {
        static int last = 0;
        return ++last;
    }
};

/// The base of an event class E, which adds its fields and its Create operations.
template <typename E>
class EventArgs : public GameEventArgs {
public:
    static inline const int EventId = NextEventId();

    int Id() const override { return EventId; }
    void Clear() override { static_cast<E&>(*this) = E(); }
};
