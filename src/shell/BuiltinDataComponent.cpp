/*
 * Reads the packaged build information into an optional, which stays empty when there is nothing
 * to read or the text cannot be parsed.
 */
#include "BuiltinDataComponent.h"

#include "platform/engine/Assets.h"
#include "platform/engine/Json.h"

#include <QFile>

void BuiltinDataComponent::InitBuildInfo()
{
    QFile asset(Assets::Instance().Path(AssetKind::File, m_BuildInfoTextAsset));
    const QByteArray text = asset.exists() && asset.open(QFile::ReadOnly) ? asset.readAll() : QByteArray();
    // A missing, unreadable or empty file ends here without an error.
    if (text.isEmpty())
        return;

    m_BuildInfo = Json::FromText<::BuildInfo>(text);
    Log::Info("BuildInfoText: " + text);
    if (!m_BuildInfo)
        return Log::Error("The build information is no JSON object");
    Log::Info("InternalGameVersion: " + QString::number(m_BuildInfo->InternalGameVersion));
    Log::Info("CheckVersionUrl: " + m_BuildInfo->CheckVersionUrl);
    Log::Info("GameVersion: " + m_BuildInfo->GameVersion);
}
