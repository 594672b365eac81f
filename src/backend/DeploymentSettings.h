#pragma once

#include "backend/http/KorvatoWebAPISetting.h"

#include <QStringList>

#include <boost/describe.hpp>

/// What differs from one deployment to the next: the record of the file that docs/configuration.md describes. A field
/// added here becomes a required key of that file.
struct DeploymentSettings {
    KorvatoWebAPISetting KorvatoWebApiAddrSetting;
    QString AnalyticsAddress;
    QString ExamAppKey;
    QString StoragePassPhrase;
    QString PartnerPageTitle;
    QString ExamFailureUrl;
    QString ZmkUrl;
    QStringList TrustedWebHosts;
    QString DefaultPageUrl;
    QString GuestLoginCode;
    /// The push service: its base address (empty: no requests to it), and the key and secret that it gave the app.
    /// The secret signs requests and is never written to a log.
    QString PushServiceAddress;
    QString PushAppKey;
    QString PushAppSecret;
};
BOOST_DESCRIBE_STRUCT(DeploymentSettings, (),
                      (KorvatoWebApiAddrSetting, AnalyticsAddress, ExamAppKey, StoragePassPhrase, PartnerPageTitle,
                       ExamFailureUrl, ZmkUrl, TrustedWebHosts, DefaultPageUrl, GuestLoginCode, PushServiceAddress,
                       PushAppKey, PushAppSecret))

/// The settings of this run.
inline DeploymentSettings& Deployment()
{
    static DeploymentSettings settings;
    return settings;
}
