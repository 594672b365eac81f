/*
 * Fetches a note asset by name and parses it into EditData. A failed fetch and unreadable content
 * both go through the fail lambda, which puts the asset's name before the reason.
 */
#include "LoadEditDataJsonManager.h"

#include "WallAssets.h"
#include "shell/Tools.h"

namespace WallComing {

void LoadEditDataJsonManager::LoadJson(const QString& jsonName, std::function<void(const EditData&)> loaded,
                                       std::function<void(const QString& reason)> failed)
{
    const auto fail = [failed](const QString& assetName, const QString& reason) {
        if (failed)
            failed(assetName + ": " + reason);
    };
    // The callbacks are captured by copy, so they stay valid if the load finishes after this call
    // has returned.
    Tools::LoadAssest(
        Tools::GetWallComingNoteAsset(jsonName),
        [=](const QString& assetName, const QVariant& asset, float) {
            const std::optional<EditData> data = ReadEditData(asset.toByteArray());
            if (!data)
                fail(assetName, "not sheet music");
            else if (loaded)
                loaded(*data);
        },
        fail);
}

} // namespace WallComing
