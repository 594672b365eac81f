/*
 * Walks the chunks of a WAV file, takes the byte rate from the format chunk and divides the size
 * of the sound data by it.
 */
#include "SoundClip.h"

#include <QtEndian>

namespace {

quint32 Word(const QByteArray& file, qsizetype at)
{
    return qFromLittleEndian<quint32>(file.constData() + at);
}

quint16 Half(const QByteArray& file, qsizetype at)
{
    return qFromLittleEndian<quint16>(file.constData() + at);
}

} // namespace

std::optional<float> WavSeconds(const QByteArray& file)
{
    if (file.size() < 12 || !file.startsWith("RIFF") || file.mid(8, 4) != "WAVE")
        return std::nullopt;
    quint32 bytesPerSecond = 0;
    for (qsizetype at = 12; at + 8 <= file.size();) {
        const QByteArray id = file.mid(at, 4);
        const quint32 size = Word(file, at + 4);
        const qsizetype body = at + 8;
        if (id == "fmt " && size >= 16 && body + 16 <= file.size()) {
            if (Half(file, body) != 1) // PCM only
                return std::nullopt;
            bytesPerSecond = Word(file, body + 8);
        } else if (id == "data") {
            // The format chunk has to come before the data; without a rate there is no length.
            if (bytesPerSecond == 0)
                return std::nullopt;
            // A stream cut short plays only what is there.
            const qint64 bytes = std::min<qint64>(size, file.size() - body);
            // 88200 bytes at 44100 bytes a second give 2 seconds.
            return float(double(bytes) / bytesPerSecond);
        }
        // Chunks are padded to even length: a body of 5 bytes at 20 puts the next chunk at 26.
        at = body + size + (size & 1);
    }
    return std::nullopt;
}
