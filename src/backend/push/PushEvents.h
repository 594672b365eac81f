#pragma once

#include "platform/framework/GameEventArgs.h"

/// An event that the push channel fires. None has a payload.
template <typename E>
struct PushEvent : EventArgs<E> {
    static Pooled<E> Create() { return ReferencePool::Acquire<E>(); }
};

/// The system configuration has been loaded anew.
struct UpdateSysConfigEvent : PushEvent<UpdateSysConfigEvent> {};
/// The profile has been loaded anew.
struct UpdateUserDataEvent : PushEvent<UpdateUserDataEvent> {};
/// The number of unread messages has changed.
struct UpdateUserMsgCountEvent : PushEvent<UpdateUserMsgCountEvent> {};
/// There is a new message.
struct UpdateUserMsgEvent : PushEvent<UpdateUserMsgEvent> {};
