/*
 * Synthesises a song sample by sample and encodes it as Ogg Vorbis. Render walks the bars: PartOf
 * picks the section, Progression the chord and a Phrase the melody, and each instrument hands
 * Mix::Add a function of time that is summed into both channels. The voices keep running state, so
 * they depend on Add asking for samples in order. Once all voices are in, Render limits and scales
 * the sum, and WriteOgg passes it to the encoder block by block. Write then has the game's effects
 * made beside the song.
 */
#include "WallMusic.h"

#include "SoundEffects.h"
#include "platform/engine/Log.h"

#include <QDir>

#include <cmath>
#include <numbers>
#include <random>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace WallMusic {

namespace {

constexpr double Tau = 2 * std::numbers::pi;
constexpr double Beat = 60 / Tempo;
constexpr double Bar = 4 * Beat;

// Twelve semitones double the frequency: 0 gives 440 Hz, 12 gives 880 and -24 gives 110. Dividing
// by 12.0 keeps the fraction, which an integer division would drop.
double Pitch(int semitonesFromA4)
{
    return 440 * std::pow(2.0, semitonesFromA4 / 12.0);
}

/// The two channels of the piece, which the voices add to.
struct Mix {
    std::vector<float> left = std::vector<float>(size_t(Seconds * Rate));
    std::vector<float> right = std::vector<float>(size_t(Seconds * Rate));

    /// Adds a voice from `start` for `seconds`, placed between the channels by pan (-1 left to 1 right).
    template <typename Voice>
    void Add(double start, double seconds, double pan, Voice&& voice)
    {
        const auto first = size_t(std::max(0.0, start) * Rate);
        // Cuts a voice that runs past the end of the piece. One that starts beyond it gets a count
        // of 0, since the inner min keeps the unsigned subtraction from wrapping round.
        const size_t count = std::min(size_t(seconds * Rate), left.size() - std::min(left.size(), first));
        // Equal power: the squares of the two gains add up to 1. The centre gives 0.707 on both
        // sides, and pan -1 gives 1 and 0.
        const float toLeft = float(std::sqrt(0.5 * (1 - pan))), toRight = float(std::sqrt(0.5 * (1 + pan)));
        for (size_t i = 0; i < count; ++i) {
            const float value = float(voice(double(i) / Rate));
            left[first + i] += value * toLeft;
            right[first + i] += value * toRight;
        }
    }
};

/// A short rise and a fall at the end, so that no note clicks.
double Edges(double t, double seconds, double attack = 0.004)
{
    // With 0.25 s and an attack of 0.004 s, the gain is 0.5 at 0.002 s, 1 in the middle and 0.5
    // again at 0.245 s.
    return std::min({1.0, t / attack, std::max(0.0, (seconds - t) / 0.01)});
}

void Kick(Mix& mix, double at, double level)
{
    double phase = 0;
    mix.Add(at, 0.35, 0, [=](double t) mutable {
        // The pitch falls from 155 Hz towards 45. The phase is summed step by step because the
        // frequency moves; sin(Tau * f * t) with a changing f would give the wrong pitch.
        phase += Tau * (45 + 110 * std::exp(-t * 30)) / Rate;
        return level * Edges(t, 0.35, 0.001) * std::exp(-t * 9) * std::sin(phase);
    });
}

/// Noise through a high-pass, short for a closed hat and longer for an open one.
void Hat(Mix& mix, double at, double level, double decay, std::mt19937& random)
{
    std::uniform_real_distribution<float> white(-1, 1);
    double previous = 0;
    // By then the decay has reached exp(-6), about 0.0025. A decay of 40 lasts 0.15 s, one of 14
    // about 0.43 s.
    const double seconds = 6 / decay;
    // `previous` is the voice's own copy and carries over between samples, while `random` is
    // shared, so each hat continues the noise. The references hold because Add has finished with
    // the voice when it returns.
    mix.Add(at, seconds, 0.3, [&, previous](double t) mutable {
        const double noise = white(random);
        const double high = noise - previous;
        previous = noise;
        return level * Edges(t, seconds, 0.001) * std::exp(-t * decay) * high;
    });
}

// Noise through a low-pass and then a difference, which leaves a middle band. The ripple of the
// hands has a period of 10 ms and stands at exactly 1 at 0.03 s, where the steady part takes over.
void Clap(Mix& mix, double at, double level, std::mt19937& random)
{
    std::uniform_real_distribution<float> white(-1, 1);
    double low = 0, previous = 0;
    mix.Add(at, 0.25, -0.2, [&, low, previous](double t) mutable {
        const double noise = white(random);
        low += 0.35 * (noise - low);
        const double band = low - previous;
        previous = low;
        // Three quick hands, then the room.
        const double hands = t < 0.03 ? 0.6 + 0.4 * std::cos(Tau * t / 0.01) : 1;
        return level * 2.5 * Edges(t, 0.25, 0.001) * hands * std::exp(-t * 18) * band;
    });
}

/// A saw through a low-pass whose corner closes as the note fades.
void Bass(Mix& mix, double at, double seconds, int note, double level)
{
    const double frequency = Pitch(note);
    double phase = 0, low = 0;
    mix.Add(at, seconds, 0, [=](double t) mutable {
        // Counted in cycles here, not radians: the fraction makes the saw, so 0.25 gives -0.5.
        phase += frequency / Rate;
        const double saw = 2 * (phase - std::floor(phase)) - 1;
        const double corner = 180 + 900 * std::exp(-t * 10);
        // A one-pole low-pass. The exponential keeps its factor between 0 and 1 while the corner
        // falls from 1080 Hz towards 180 Hz.
        low += (1 - std::exp(-Tau * corner / Rate)) * (saw - low);
        return level * Edges(t, seconds) * std::exp(-t * 2.5) * low;
    });
}

/// A soft lead: a sine with some of its third and fifth harmonics, and a slow vibrato.
void Lead(Mix& mix, double at, double seconds, int note, double level, double pan)
{
    const double frequency = Pitch(note);
    double phase = 0;
    mix.Add(at, seconds, pan, [=](double t) mutable {
        // The vibrato sways 0.3 % either way, about 5 cents, five times a second. It needs 0.25 s
        // to reach full depth, so short notes stay almost straight.
        phase += Tau * frequency * (1 + 0.003 * std::sin(Tau * 5 * t) * std::min(1.0, t * 4)) / Rate;
        const double tone = std::sin(phase) + 0.25 * std::sin(3 * phase) + 0.1 * std::sin(5 * phase);
        return level * Edges(t, seconds, 0.01) * std::exp(-t * 1.8) * tone;
    });
}

/// A chord of slightly detuned saws, softened, rising slowly.
void Pad(Mix& mix, double at, double seconds, const std::vector<int>& notes, double level)
{
    for (size_t n = 0; n < notes.size(); ++n) {
        // Two voices a note, the flat one towards the left and the sharp one towards the right: A4
        // gives 438.24 and 441.76 Hz.
        for (const double detune : {-0.004, 0.004}) {
            const double frequency = Pitch(notes[n]) * (1 + detune);
            double phase = 0, low = 0;
            mix.Add(at, seconds, detune < 0 ? -0.5 : 0.5, [=](double t) mutable {
                phase += frequency / Rate;
                const double saw = 2 * (phase - std::floor(phase)) - 1;
                low += (1 - std::exp(-Tau * 900 / Rate)) * (saw - low);
                const double swell = std::min({1.0, t / 0.6, (seconds - t) / 0.4});
                return level * std::max(0.0, swell) * low;
            });
        }
    }
}

/// A bar's chord: its root for the bass, below A2, and the chord's notes for the pad, around A4.
struct Chord {
    int root;
    std::vector<int> pad;
};

// Am, F, C, G.
const Chord Progression[] = {{-24, {-12, -9, -5}}, {-28, {-16, -12, -9}}, {-21, {-9, -5, -2}}, {-26, {-14, -10, -7}}};

/// Eight eighths of melody for each bar of the four-bar phrase, in semitones from A4; a large number rests.
constexpr int Rest = 99;
using Phrase = std::array<std::array<int, 8>, 4>;
const Phrase Verse = {{{0, Rest, 3, Rest, 7, Rest, 5, 3},
                       {0, Rest, Rest, -4, -2, Rest, 0, Rest},
                       {3, Rest, 7, Rest, 10, Rest, 7, 5},
                       {2, Rest, Rest, Rest, -2, Rest, Rest, Rest}}};
const Phrase Answer = {{{12, Rest, 10, 7, Rest, 7, 5, 3},
                        {5, Rest, 3, 0, Rest, Rest, -4, Rest},
                        {3, 5, 7, Rest, 10, Rest, 12, Rest},
                        {10, Rest, 7, Rest, 2, Rest, Rest, Rest}}};
const Phrase Chorus = {{{12, Rest, 12, 15, Rest, 12, 10, Rest},
                        {8, Rest, 7, 8, Rest, 7, 3, Rest},
                        {7, Rest, 10, 12, Rest, 15, 12, Rest},
                        {14, Rest, 12, 10, Rest, 7, 10, Rest}}};

enum class Part { Intro, Verse, Answer, Chorus, Breakdown, Outro };

// The limits are multiples of four, so each section opens on the first chord and the first row of
// its phrase. Render's fade counts the outro from bar 44 as well, so that number has to change in
// both places.
Part PartOf(int bar)
{
    if (bar < 4)
        return Part::Intro;
    if (bar < 12)
        return Part::Verse;
    if (bar < 20)
        return Part::Answer;
    if (bar < 28)
        return Part::Chorus;
    if (bar < 32)
        return Part::Breakdown;
    if (bar < 44)
        return bar < 36 ? Part::Answer : Part::Chorus;
    return Part::Outro;
}

void WriteOgg(const QString& path, const Mix& mix)
{
    const auto check = [&](int result, const char* what) {
        if (result < 0) {
            char text[AV_ERROR_MAX_STRING_SIZE] = {};
            av_strerror(result, text, sizeof text);
            throw Error(QString("Cannot %1 for %2: %3").arg(what, path, text));
        }
    };
    const AVCodec* encoder = avcodec_find_encoder_by_name("libvorbis");
    if (!encoder)
        encoder = avcodec_find_encoder(AV_CODEC_ID_VORBIS);
    if (!encoder)
        throw Error("No Vorbis encoder");
    AVFormatContext* file = nullptr;
    check(avformat_alloc_output_context2(&file, nullptr, "ogg", path.toUtf8().constData()), "make the file");
    const std::unique_ptr<AVFormatContext, void (*)(AVFormatContext*)> fileOwned(file, avformat_free_context);
    AVCodecContext* codec = avcodec_alloc_context3(encoder);
    const std::unique_ptr<AVCodecContext*, void (*)(AVCodecContext**)> codecOwned(&codec, avcodec_free_context);
    codec->sample_fmt = AV_SAMPLE_FMT_FLTP;
    codec->sample_rate = Rate;
    av_channel_layout_default(&codec->ch_layout, 2);
    codec->time_base = {1, Rate};
    codec->flags |= AV_CODEC_FLAG_QSCALE;
    codec->global_quality = 5 * FF_QP2LAMBDA; // about 160 kbit/s
    // FFmpeg marks its own Vorbis encoder, the fallback above, as experimental and refuses to open
    // it without this.
    codec->strict_std_compliance = FF_COMPLIANCE_EXPERIMENTAL;
    if (file->oformat->flags & AVFMT_GLOBALHEADER)
        codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    check(avcodec_open2(codec, encoder, nullptr), "open the encoder");
    AVStream* stream = avformat_new_stream(file, nullptr);
    check(avcodec_parameters_from_context(stream->codecpar, codec), "describe the sound");
    stream->time_base = codec->time_base;
    check(avio_open(&file->pb, path.toUtf8().constData(), AVIO_FLAG_WRITE), "open the file");
    check(avformat_write_header(file, nullptr), "write the header");

    const std::unique_ptr<AVPacket, void (*)(AVPacket*)> packet(av_packet_alloc(),
                                                                [](AVPacket* p) { av_packet_free(&p); });
    const auto drain = [&] {
        while (avcodec_receive_packet(codec, packet.get()) == 0) {
            av_packet_rescale_ts(packet.get(), codec->time_base, stream->time_base);
            packet->stream_index = stream->index;
            check(av_interleaved_write_frame(file, packet.get()), "write the sound");
        }
    };
    const std::unique_ptr<AVFrame, void (*)(AVFrame*)> frame(av_frame_alloc(), [](AVFrame* f) { av_frame_free(&f); });
    // A frame size of 0 means that the encoder takes blocks of varying length. The last block may
    // be shorter: with 1024, 3000 samples go out as 1024, 1024 and 952.
    const int frameSize = codec->frame_size > 0 ? codec->frame_size : 1024;
    for (size_t at = 0; at < mix.left.size(); at += size_t(frameSize)) {
        const int count = int(std::min(size_t(frameSize), mix.left.size() - at));
        // Set afresh for each block because av_frame_unref clears the frame. Each block also gets
        // a new buffer, so one that the encoder still holds is not overwritten.
        frame->format = codec->sample_fmt;
        frame->sample_rate = Rate;
        frame->nb_samples = count;
        check(av_channel_layout_copy(&frame->ch_layout, &codec->ch_layout), "lay out the sound");
        check(av_frame_get_buffer(frame.get(), 0), "hold the sound");
        std::copy_n(mix.left.data() + at, count, reinterpret_cast<float*>(frame->data[0]));
        std::copy_n(mix.right.data() + at, count, reinterpret_cast<float*>(frame->data[1]));
        frame->pts = qint64(at);
        check(avcodec_send_frame(codec, frame.get()), "encode the sound");
        av_frame_unref(frame.get());
        drain();
    }
    // The drain after this fetches what the encoder held back, which must be in the file before
    // the trailer.
    check(avcodec_send_frame(codec, nullptr), "finish the sound");
    drain();
    check(av_write_trailer(file), "finish the file");
    avio_closep(&file->pb);
}

Mix Render()
{
    Mix mix;
    // The fixed seed repeats the same noise on each run. Claps and hats draw from it in turn, so
    // an added hit changes the noise of those after it.
    std::mt19937 random(20261230);
    const int bars = int(Seconds / Bar);
    for (int bar = 0; bar < bars; ++bar) {
        const double start = bar * Bar;
        const Part part = PartOf(bar);
        const Chord& chord = Progression[bar % 4];
        // Quiet sections soften the kick and the lead but raise the pad. On top of that, `swell`
        // runs 0.55, 0.7, 0.85, 1 through the intro and drops by 0.15 a bar after bar 44.
        const bool quiet = part == Part::Intro || part == Part::Breakdown || part == Part::Outro;
        // The intro swells in, the outro fades out.
        const double swell = part == Part::Intro ? 0.55 + 0.15 * bar : part == Part::Outro ? 1 - 0.15 * (bar - 44) : 1;

        for (int beat = 0; beat < 4; ++beat) {
            const double at = start + beat * Beat;
            Kick(mix, at, (quiet ? 0.75 : 0.95) * swell);
            if (part != Part::Intro && part != Part::Breakdown && (beat == 1 || beat == 3))
                Clap(mix, at, 0.35 * swell, random);
        }
        if (part != Part::Intro || bar >= 2) {
            for (int eighth = 0; eighth < 8; ++eighth) {
                const bool offBeat = eighth % 2 == 1;
                const bool open = part == Part::Chorus && offBeat;
                Hat(mix, start + eighth * Beat / 2, (offBeat ? 0.16 : 0.1) * swell, open ? 14 : 40, random);
            }
        }
        Pad(mix, start, Bar, chord.pad, (quiet ? 0.05 : 0.035) * swell);

        if (part != Part::Intro && part != Part::Breakdown) {
            // Eighths on the root, an octave up on the off-beat of beats two and four.
            for (int eighth = 0; eighth < 8; ++eighth) {
                const int note = chord.root + (eighth == 3 || eighth == 7 ? 12 : 0);
                Bass(mix, start + eighth * Beat / 2, Beat / 2 * 0.95, note, 0.32 * swell);
            }
        } else if (part == Part::Breakdown) {
            Bass(mix, start, Bar * 0.9, chord.root, 0.3);
        }

        const Phrase* phrase = part == Part::Verse  ? &Verse
                             : part == Part::Answer ? &Answer
                             : part == Part::Chorus ? &Chorus
                                                    : nullptr;
        // The intro alone keeps a null phrase and so has no melody.
        if (part == Part::Breakdown || part == Part::Outro)
            phrase = &Verse;
        if (phrase) {
            const auto& notes = (*phrase)[size_t(bar % 4)];
            for (int eighth = 0; eighth < 8; ++eighth) {
                if (notes[size_t(eighth)] == Rest)
                    continue;
                // A note rings on through the rests behind it, for three eighths at most and never
                // past the bar. In the second bar of Verse the first 0 lasts three eighths, -4 one
                // and -2 two.
                int length = 1;
                while (eighth + length < 8 && notes[size_t(eighth + length)] == Rest && length < 3)
                    ++length;
                const double level = (part == Part::Chorus ? 0.2 : 0.16) * (quiet ? 0.7 : 1) * swell;
                const double at = start + eighth * Beat / 2;
                Lead(mix, at, length * Beat / 2, notes[size_t(eighth)], level, -0.15);
                // An echo a dotted eighth later, on the other side.
                Lead(mix, at + 0.75 * Beat, length * Beat / 2, notes[size_t(eighth)], level * 0.3, 0.5);
            }
        }
    }
    // The last beat lands on the tonic and rings out.
    Lead(mix, Seconds - Beat, Beat, -12, 0.2, 0);
    Pad(mix, Seconds - Bar, Bar, Progression[0].pad, 0.04);

    // Gently limited, and down to a peak of 0.9.
    float peak = 0;
    // tanh holds the sum within 1 however many voices meet: 1 becomes 0.80. One peak for both
    // channels gives one gain, which keeps the balance between left and right.
    for (std::vector<float>* channel : {&mix.left, &mix.right}) {
        for (float& sample : *channel) {
            sample = std::tanh(sample * 1.1f);
            peak = std::max(peak, std::abs(sample));
        }
    }
    const float gain = peak > 0 ? 0.9f / peak : 1;
    for (std::vector<float>* channel : {&mix.left, &mix.right})
        for (float& sample : *channel)
            sample *= gain;
    return mix;
}

} // namespace

void Write(const QString& folder)
{
    const QDir root(folder);
    root.mkpath("Music");
    WriteOgg(root.filePath("Music/Pulse.ogg"), Render());
    MakeWallSounds(root.filePath("Sounds"));
}

} // namespace WallMusic
