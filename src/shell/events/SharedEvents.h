#pragma once

#include "platform/framework/GameEventArgs.h"

#include <QPointer>
#include <QQuickItem>

/// The backend has accepted a change of a course's favourite mark.
struct OnCollectEvent : EventArgs<OnCollectEvent> {
    QString CourseUUID;
    int CollectState = 0; ///< 1: now a favourite; 0: no longer one.

    static Pooled<OnCollectEvent> Create(const QString& courseUuid, int collectState)
    {
        auto event = ReferencePool::Acquire<OnCollectEvent>();
        event->CourseUUID = courseUuid;
        event->CollectState = collectState;
        return event;
    }
};

struct WebRequestFailEvent : EventArgs<WebRequestFailEvent> {
    int ResopnCode = 0; ///< The HTTP status, or -1 when the request did not complete.

    static Pooled<WebRequestFailEvent> Create(int resopnCode)
    {
        auto event = ReferencePool::Acquire<WebRequestFailEvent>();
        event->ResopnCode = resopnCode;
        return event;
    }
};

struct PayVerifyStatusCompleteEvent : EventArgs<PayVerifyStatusCompleteEvent> {
    static Pooled<PayVerifyStatusCompleteEvent> Create()
    {
        return ReferencePool::Acquire<PayVerifyStatusCompleteEvent>();
    }
};

/// For clicks that travel through the event pool. Forms get theirs as button messages.
struct UIButtonClickEvent : EventArgs<UIButtonClickEvent> {
    QString ButtonName;
    QPointer<QQuickItem> Button;

    static Pooled<UIButtonClickEvent> Create(QQuickItem* button, const QString& buttonName)
    {
        auto event = ReferencePool::Acquire<UIButtonClickEvent>();
        event->ButtonName = buttonName;
        event->Button = button;
        return event;
    }
};
