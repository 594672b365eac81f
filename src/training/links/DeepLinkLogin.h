#pragma once

#include "backend/records/ProfileRecords.h"

#include <QMap>
#include <QObject>
#include <QPointer>
#include <functional>

/// The links that start the login over: one of them logs the current user out, so that the login scene begins
/// again. One lives for the whole run.
class DeepLinkLogin : public QObject {
    Q_OBJECT

public:
    static DeepLinkLogin* Instance();

    void OnDeepLinkActivated(const QString& url);
    /// Key and value of each piece with a "=", the value up to a next "="; none when a key occurs twice.
    static std::optional<QMap<QString, QString>> ToDataMap(const QStringList& pieces);
    /// Whether the stored login still holds: true when the backend takes it.
    static void CheckTokenBoolean(std::function<void(bool)> done);

    QString deeplinkURL;
    std::function<void()> deeplinkLoadOver;
    UserLoginData userLoginData;

private:
    DeepLinkLogin();
    void Begin();

    static inline QPointer<DeepLinkLogin> instance;
};
