#pragma once

#include <QList>
#include <QString>

#include <boost/describe.hpp>

/// One finished run of a game on its local leaderboard. Keys are the field names, as the stored lists have them.
struct GamePlayer {
    QString Name;
    qint32 Score = 0;
    /// Local date and time in 100-nanosecond steps since midnight of 1 January of the year 1.
    qint64 DateTimeTicks = 0;
};
BOOST_DESCRIBE_STRUCT(GamePlayer, (), (Name, Score, DateTimeTicks))

struct TorchGamePlayer : GamePlayer {
    static inline const QString Key = QStringLiteral("TORCH_GAME_RECORD");
};
BOOST_DESCRIBE_STRUCT(TorchGamePlayer, (GamePlayer), ())

struct ReactionFlowGamePlayer : GamePlayer {
    static inline const QString Key = QStringLiteral("REACTIONFLOW_GAME_RECORD");
};
BOOST_DESCRIBE_STRUCT(ReactionFlowGamePlayer, (GamePlayer), ())

struct MoleGamePlayer : GamePlayer {
    static inline const QString Key = QStringLiteral("MOLE_GAME_RECORD");
    qint32 Hearts = 3;
};
BOOST_DESCRIBE_STRUCT(MoleGamePlayer, (GamePlayer), (Hearts))

struct WallGamePlayer : GamePlayer {
    static inline const QString Key = QStringLiteral("WALL_GAME_RECORD");
};
BOOST_DESCRIBE_STRUCT(WallGamePlayer, (GamePlayer), ())

template <typename T>
concept PlayerRecord = std::derived_from<T, GamePlayer> && requires
{
    T::Key;
};

namespace GameTicks {
inline constexpr qint64 PerDay = 864'000'000'000;
/// The local date and time now.
qint64 Now();
qint64 FromDateTime(const QDateTime& local);
/// "MM.dd HH:mm", in whole numbers from start to end.
QString Format(qint64 ticks);
} // namespace GameTicks

/// A new record of the signed-in user's run, with a score of 0, made at the start of the game.
void InitPlayer(GamePlayer& player);

template <PlayerRecord T>
T NewPlayer()
{
    T player;
    InitPlayer(player);
    return player;
}
