/*
 * Issues, looks up and revokes login tokens by their SHA-256 hash; callers pass the plain token
 * and the hashing happens here.
 */
#include "Tokens.h"

#include "Database.h"

#include <QCryptographicHash>

namespace {
QString Hash(const QByteArray& token)
{
    return QCryptographicHash::hash(token, QCryptographicHash::Sha256).toHex();
}
} // namespace

QString Tokens::Issue(Database& db, const QString& user)
{
    const QString token = NewUuid();
    db.Run("INSERT INTO tokens VALUES (?, ?)", {Hash(token.toUtf8()), user});
    // The plain token leaves only through this return value; the table cannot give it back later.
    return token;
}

QString Tokens::Owner(Database& db, const QByteArray& token)
{
    return db.Value("SELECT user FROM tokens WHERE hash = ?", {Hash(token)}).toString();
}

void Tokens::Revoke(Database& db, const QByteArray& token)
{
    db.Run("DELETE FROM tokens WHERE hash = ?", {Hash(token)});
}
