#pragma once

#include "GamePlayers.h"

#include <QJsonArray>

#include <optional>

/// The games' local leaderboards, one list per game in the app's preferences, ranked as of the last save.
class SaveHelper {
public:
    static inline const QString Key_TorchGameRecord = TorchGamePlayer::Key;
    static inline const QString Key_ReactionFlowGameRecord = ReactionFlowGamePlayer::Key;
    static inline const QString Key_MoleGameRecord = MoleGamePlayer::Key;
    static inline const QString Key_WallGameRecord = WallGamePlayer::Key;

    /// A value that is not a list of records is moved to a key of its own, so that nothing overwrites it, and the
    /// game starts a new list.
    static QString SetAsideKey(const QString& key) { return key + "_UNREADABLE"; }

    static QList<TorchGamePlayer> GetTorchGamePlayers() { return Load<TorchGamePlayer>(); }
    static QList<ReactionFlowGamePlayer> GetReactionFlowGamePlayers() { return Load<ReactionFlowGamePlayer>(); }
    static QList<MoleGamePlayer> GetMoleGamePlayers() { return Load<MoleGamePlayer>(); }
    static QList<WallGamePlayer> GetWallGamePlayers() { return Load<WallGamePlayer>(); }
    static void SaveTorchGamePlayers(const QList<TorchGamePlayer>& list) { Save(list); }
    static void SaveReactionFlowGamePlayers(const QList<ReactionFlowGamePlayer>& list) { Save(list); }
    static void SaveMoleGamePlayer(const QList<MoleGamePlayer>& list) { Save(list); }
    static void SaveWallGamePlayers(const QList<WallGamePlayer>& list) { Save(list); }

    /// Empty when the key is missing or its value was set aside.
    template <PlayerRecord T>
    static QList<T> Load();
    template <PlayerRecord T>
    static void Save(const QList<T>& list);

private:
    /// The stored array; none, once its value is set aside, when it is not an array of objects.
    static std::optional<QJsonArray> ReadArray(const QString& key);
    static void Write(const QString& key, const QByteArray& json);
};
