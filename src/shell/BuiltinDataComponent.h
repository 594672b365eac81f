/*
 * Declares the build information record and the component that loads and holds it.
 */
#pragma once

#include "platform/framework/Framework.h"

#include <boost/describe.hpp>

struct BuildInfo {
    QString GameVersion;
    int InternalGameVersion = 0;
    QString CheckVersionUrl;
    QString WindowsAppUrl;
    QString MacOSAppUrl;
    QString IOSAppUrl;
    QString AndroidAppUrl;
};
// Code that works from this description sees only the fields listed, so a new field must be added
// here as well.
BOOST_DESCRIBE_STRUCT(BuildInfo, (),
                      (GameVersion, InternalGameVersion, CheckVersionUrl, WindowsAppUrl, MacOSAppUrl, IOSAppUrl,
                       AndroidAppUrl))

/// Reads the build information that is packaged with the app.
class BuiltinDataComponent : public FrameworkComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString buildInfoTextAsset MEMBER m_BuildInfoTextAsset)

public:
    void InitBuildInfo();
    // Empty until InitBuildInfo has succeeded. The leading colons name the type, which this
    // method's name hides inside the class.
    const std::optional<::BuildInfo>& BuildInfo() const { return m_BuildInfo; }

private:
    QString m_BuildInfoTextAsset; ///< The key of a file asset.
    std::optional<::BuildInfo> m_BuildInfo;
};
