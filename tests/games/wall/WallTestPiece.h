#pragma once

#include "games/wall/music/EditData.h"
#include "games/wall/music/WallAssets.h"
#include "platform/engine/Assets.h"
#include "tests/support/Testing.h"

#include <QTemporaryDir>

#include <cmath>

/// The wall game's piece "Pulse" in place of the built content: music of that length, a quiet tone, and sheet music
/// without walls, so that the rules play no part. Its files lie in the folder, which must outlive the run.
inline void AddWallTestPiece(const QTemporaryDir& folder, float seconds)
{
    constexpr int Rate = 8000;
    std::vector<float> samples(size_t(std::lround(seconds * Rate)));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = 0.03f * std::sin(float(i) * 0.3f);
    WallComing::EditData piece;
    piece.name = "Pulse";
    piece.BPM = 120;
    const std::pair<QString, QByteArray> files[] = {
        {Tools::GetWallComingNoteAsset("Pulse"), WallComing::WriteEditData(piece)},
        {Tools::GetWallComingAudioAsset("Pulse"), WavFile(samples, Rate)},
    };
    for (const auto& [key, bytes] : files) {
        const QString path = folder.filePath(QString(key).replace('/', '_'));
        WriteFile(path, bytes);
        Assets::Instance().Add({{AssetKind::File, key, path}});
    }
}
