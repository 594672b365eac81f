#pragma once

#include "platform/engine/Behaviour.h"

#include <QMap>
#include <optional>

/// Takes the links that reach the app, at its start and while it runs, and announces them through the event pool:
/// each as a DeepLinkOpenEvent, and one that names a page in its "param" as a DeepLinkActivatedEvent too.
class DeepLinkManager : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    void OnDeepLinkActivated(const QString& url);

    /// The pairs of a query: "a&b=c=d" gives a = "" and b = "c". None when a key occurs twice.
    static std::optional<QMap<QString, QString>> CutUrlToKeyVal(const QString& query);
    /// The text after the link's first "?", up to a second one; none when it has no "?".
    static std::optional<QString> Query(const QString& url);
    /// The link without its query, which may hold a token, for the log.
    static QString WithoutQuery(const QString& url);

    /// Whether this process has handled its launch link.
    static bool Inited() { return _inited; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Routine StartListening();

    static inline bool _inited = false;
    QMetaObject::Connection m_links;
};
