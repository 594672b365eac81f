#pragma once

#include "SoundPlayer.h"

#include <QByteArray>
#include <QObject>

#include <functional>
#include <variant>

/// The samples of an encoded sound file (Ogg Vorbis, WAV, anything the system's decoders read), in floats at the
/// file's own rate, one or two channels; the reason when it cannot be read.
std::variant<SoundSamples, QString> DecodeSound(const QByteArray& encoded);

/// Decodes on a thread of the pool and answers on the main thread, unless the context has gone by then.
void DecodeSoundLater(QByteArray encoded, QObject* context,
                      std::function<void(std::shared_ptr<const SoundSamples> samples, const QString& reason)> done);
