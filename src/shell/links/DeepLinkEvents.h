#pragma once

#include "platform/framework/GameEventArgs.h"

#include <QMap>
#include <optional>

/// A link has reached the app: the whole link and its query's pairs (none when it has no query).
struct DeepLinkOpenEvent : EventArgs<DeepLinkOpenEvent> {
    QString DeepLinkFullURL;
    std::optional<QMap<QString, QString>> DeepLinkParam;

    static Pooled<DeepLinkOpenEvent> Create(const QString& url, std::optional<QMap<QString, QString>> param)
    {
        auto event = ReferencePool::Acquire<DeepLinkOpenEvent>();
        event->DeepLinkFullURL = url;
        event->DeepLinkParam = std::move(param);
        return event;
    }
};

/// A link names a page: its code and the decoded JSON text of its parameters.
struct DeepLinkActivatedEvent : EventArgs<DeepLinkActivatedEvent> {
    QString DeepLinkFullURL;
    QString Page;
    QString DeeplinkParam;

    static Pooled<DeepLinkActivatedEvent> Create(const QString& url, const QString& page, const QString& param)
    {
        auto event = ReferencePool::Acquire<DeepLinkActivatedEvent>();
        event->DeepLinkFullURL = url;
        event->Page = page;
        event->DeeplinkParam = param;
        return event;
    }
};
