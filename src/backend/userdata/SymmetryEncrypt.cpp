/*
 * Turns a text into Base64 cipher text and back. Both directions run through Cipher, which works
 * on bytes; the UTF-16 helpers fix the byte order, so the result does not depend on the machine. A
 * failure in Cipher comes back as nullopt, and the two public functions turn it into an exception.
 */
#include "SymmetryEncrypt.h"

#include "backend/DeploymentSettings.h"
#include "platform/engine/Log.h"

#include <QCryptographicHash>
#include <QtEndian>

#include <openssl/err.h>
#include <openssl/evp.h>

#include <memory>

namespace {

enum Direction { Decrypt, Encrypt };

// Both directions must share this test: what Encrypto leaves plain, Decrypto must not try to
// decode.
bool PassesThrough(const QString& text)
{
    return text.isEmpty() || text == "0";
}

QByteArray ToUtf16(const QString& text)
{
    QByteArray bytes(text.size() * 2, Qt::Uninitialized);
    qToLittleEndian<quint16>(text.utf16(), text.size(), bytes.data());
    return bytes;
}

QString FromUtf16(const QByteArray& bytes)
{
    QString text(bytes.size() / 2, Qt::Uninitialized);
    qFromLittleEndian<quint16>(bytes.data(), text.size(), text.data());
    return text;
}

std::optional<QByteArray> Cipher(Direction direction, const QByteArray& input)
{
    // SHA-256 yields exactly the 32 bytes that AES-256 takes, whatever the length of the pass
    // phrase. Another pass phrase means another key, so texts stored before can no longer be read.
    const QByteArray key =
        QCryptographicHash::hash(ToUtf16(Deployment().StoragePassPhrase), QCryptographicHash::Sha256);
    const uchar zeroVector[EVP_MAX_IV_LENGTH] = {};
    const auto bytes = [](const QByteArray& array) { return reinterpret_cast<const uchar*>(array.data()); };

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, hence the spare block: 3 characters are 6 bytes and become 16,
    // while 8 characters are 16 bytes and become 32.
    QByteArray output(input.size() + EVP_MAX_BLOCK_LENGTH, 0);
    uchar* const target = reinterpret_cast<uchar*>(output.data());
    int length = 0;
    int padding = 0;
    if (!context || !EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, bytes(key), zeroVector, direction)
        || !EVP_CipherUpdate(context.get(), target, &length, bytes(input), int(input.size()))
        || !EVP_CipherFinal_ex(context.get(), target + length, &padding)) {
        ERR_clear_error(); // Left in the thread's queue, it would be taken for a fault of the next TLS connection.
        return std::nullopt;
    }
    // Update and Final each report what they wrote; the rest of the buffer is cut off.
    return output.first(length + padding);
}

} // namespace

QString SymmetryEncrypt::Encrypto(const QString& plainText)
{
    return PassesThrough(plainText) ? plainText : Cipher(Encrypt, ToUtf16(plainText)).value().toBase64();
}

QString SymmetryEncrypt::Decrypto(const QString& cipherText)
{
    if (PassesThrough(cipherText))
        return cipherText;
    // Strict decoding, so that a text which is not Base64 fails here instead of having its odd
    // characters skipped.
    const auto decoded = QByteArray::fromBase64Encoding(cipherText.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    const std::optional<QByteArray> plain = decoded ? Cipher(Decrypt, *decoded) : std::nullopt;
    if (!plain || plain->size() % 2 != 0)
        throw Error("The text cannot be decrypted.");
    return FromUtf16(*plain);
}
