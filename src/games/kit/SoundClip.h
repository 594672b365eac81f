#pragma once

#include <QByteArray>

#include <optional>

/// The playing time of a PCM WAV file, read from its own header; none for anything else.
std::optional<float> WavSeconds(const QByteArray& file);
