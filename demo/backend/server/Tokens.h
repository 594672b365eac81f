#pragma once

#include <QString>

class Database;

/// Login tokens. Only their hashes are kept, so the database gives nobody a login.
namespace Tokens {
QString Issue(Database& db, const QString& user);
/// The uuid of the token's user; empty for a token that was never issued or has been revoked.
QString Owner(Database& db, const QByteArray& token);
void Revoke(Database& db, const QByteArray& token);
} // namespace Tokens
