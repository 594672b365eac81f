#pragma once

#include <QString>

/// Encrypts the login and the profile before they are stored: AES-256-CBC over UTF-16, written in Base64, with a key
/// derived from the deployment's pass phrase. The empty text and "0" stay as they are.
namespace SymmetryEncrypt {

QString Encrypto(const QString& plainText);
/// Throws when the text is not something that Encrypto wrote with this pass phrase.
QString Decrypto(const QString& cipherText);

} // namespace SymmetryEncrypt
