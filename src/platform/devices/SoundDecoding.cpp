/*
 * Turns encoded sound bytes into interleaved floats with FFmpeg, without touching a file.
 * DecodeSound lets the demuxer read the bytes through Memory's callbacks, sends the packets of one
 * audio stream to its decoder, and converts each decoded frame before appending it to the samples.
 * Failures along the way come back as a text made by Reason. DecodeSoundLater runs the same work
 * on a pool thread and queues the answer to the main thread.
 */
#include "SoundDecoding.h"

#include "platform/engine/Log.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
}

namespace {

// FFmpeg's free functions take the address of a pointer and set it to null. Here that is the
// parameter, a copy, so the unique_ptr's own pointer needs no care.
template <typename T, void (*Free)(T**)>
struct Freer {
    void operator()(T* object) const { Free(&object); }
};
template <typename T, void (*Free)(T**)>
using Owned = std::unique_ptr<T, Freer<T, Free>>;

struct FreeContext {
    void operator()(AVIOContext* io) const
    {
        // The buffer is freed through the context, since FFmpeg may have replaced the one it was
        // given, and before the context, which does not free it.
        av_freep(&io->buffer);
        avio_context_free(&io);
    }
};

QString Reason(int result, const char* what)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(result, text, sizeof text);
    return QString("Cannot %1: %2").arg(what, text);
}

/// Reads the encoded bytes as a file would be read.
struct Memory {
    const QByteArray& bytes;
    qint64 at = 0;

    static int Read(void* opaque, uint8_t* buffer, int size)
    {
        auto& memory = *static_cast<Memory*>(opaque);
        // With 100 bytes left, a request for 65536 copies 100, and the next one finds 0 left and
        // gets AVERROR_EOF; returning 0 would not tell FFmpeg that the data has ended.
        const int count = int(std::min<qint64>(size, memory.bytes.size() - memory.at));
        if (count <= 0)
            return AVERROR_EOF;
        std::copy_n(memory.bytes.constData() + memory.at, count, buffer);
        memory.at += count;
        return count;
    }

    static int64_t Seek(void* opaque, int64_t offset, int whence)
    {
        auto& memory = *static_cast<Memory*>(opaque);
        const qint64 size = memory.bytes.size();
        // FFmpeg may add AVSEEK_FORCE to any mode, so it is masked out first. AVSEEK_SIZE only
        // asks for the size and leaves the position alone.
        switch (whence & ~AVSEEK_FORCE) {
        case AVSEEK_SIZE: return size;
        case SEEK_SET: break;
        case SEEK_CUR: offset += memory.at; break;
        case SEEK_END: offset += size; break;
        default: return -1;
        }
        // Standing exactly at the end is allowed, and the next Read reports the end. In 1000
        // bytes, SEEK_END with -128 goes to 872, while SEEK_END with 1 is refused and leaves the
        // position as it was.
        if (offset < 0 || offset > size)
            return -1;
        return memory.at = offset;
    }
};

} // namespace

std::variant<SoundSamples, QString> DecodeSound(const QByteArray& encoded)
{
    // The decoder's notes on every piece (the Vorbis padding it drops, say) would drown the app's own log; its
    // failures come back as the result.
    av_log_set_level(AV_LOG_ERROR);
    // The order of the declarations matters: memory, io and file are destroyed in reverse, so the
    // format context closes while its input still exists, and the input goes before the bytes it
    // points to.
    Memory memory{encoded};
    constexpr int BufferSize = 1 << 16;
    std::unique_ptr<AVIOContext, FreeContext> io(avio_alloc_context(static_cast<unsigned char*>(av_malloc(BufferSize)),
                                                                    BufferSize, 0, &memory, &Memory::Read, nullptr,
                                                                    &Memory::Seek));
    AVFormatContext* opened = avformat_alloc_context();
    opened->pb = io.get();
    // With this flag, closing the format context leaves pb alone; io stays its only owner.
    opened->flags |= AVFMT_FLAG_CUSTOM_IO;
    if (const int result = avformat_open_input(&opened, nullptr, nullptr, nullptr); result < 0)
        return Reason(result, "read the sound"); // avformat_open_input frees the context when it fails
    Owned<AVFormatContext, avformat_close_input> file(opened);
    if (const int result = avformat_find_stream_info(file.get(), nullptr); result < 0)
        return Reason(result, "read the sound");
    const AVCodec* decoder = nullptr;
    // Also picks the decoder. The result is negative both when there is no audio stream and when
    // none has a decoder.
    const int index = av_find_best_stream(file.get(), AVMEDIA_TYPE_AUDIO, -1, -1, &decoder, 0);
    if (index < 0)
        return Reason(index, "find a sound track");
    const AVStream& stream = *file->streams[index];
    Owned<AVCodecContext, avcodec_free_context> codec(avcodec_alloc_context3(decoder));
    if (const int result = avcodec_parameters_to_context(codec.get(), stream.codecpar); result < 0)
        return Reason(result, "read the sound's format");
    if (const int result = avcodec_open2(codec.get(), decoder, nullptr); result < 0)
        return Reason(result, "open the sound's decoder");

    SoundSamples samples;
    samples.rate = codec->sample_rate;
    // Mono stays mono, and anything wider is mixed down to stereo: six channels become two.
    samples.channels = std::min(codec->ch_layout.nb_channels, 2);
    AVChannelLayout layout;
    av_channel_layout_default(&layout, samples.channels);
    SwrContext* made = nullptr;
    // The rate is the same on both sides, so only the sample format and the channel layout change.
    // That is why drain can size its output by the frame's own sample count.
    swr_alloc_set_opts2(&made, &layout, AV_SAMPLE_FMT_FLT, samples.rate, &codec->ch_layout, codec->sample_fmt,
                        codec->sample_rate, 0, nullptr);
    Owned<SwrContext, swr_free> converter(made);
    // A converter that could not be made is reported as an invalid argument, through the same path
    // as one that fails to start.
    if (const int result = converter ? swr_init(converter.get()) : AVERROR(EINVAL); result < 0)
        return Reason(result, "convert the sound");
    // Only a hint that saves reallocations, as drain grows the vector anyway. A duration of 96000
    // in units of 1/48000 is 2 seconds, which at 48000 Hz in stereo reserves 192000 floats. An
    // unknown duration is negative and skipped.
    if (stream.duration > 0)
        samples.data.reserve(
            size_t(double(stream.duration) * av_q2d(stream.time_base) * samples.rate * samples.channels));

    Owned<AVPacket, av_packet_free> packet(av_packet_alloc());
    Owned<AVFrame, av_frame_free> frame(av_frame_alloc());
    // Takes every frame the decoder has ready; it stops when the decoder wants more input, has
    // ended or fails.
    const auto drain = [&] {
        while (avcodec_receive_frame(codec.get(), frame.get()) == 0) {
            const size_t at = samples.data.size();
            // Makes room first and takes the pointer afterwards, since growing may move the data.
            // A stereo frame of 1024 samples adds 2048 floats; the second resize cuts that to what
            // was really converted, or to nothing when the conversion fails.
            samples.data.resize(at + size_t(frame->nb_samples) * size_t(samples.channels));
            uint8_t* out[] = {reinterpret_cast<uint8_t*>(samples.data.data() + at)};
            const int count = swr_convert(converter.get(), out, frame->nb_samples,
                                          const_cast<const uint8_t**>(frame->extended_data), frame->nb_samples);
            samples.data.resize(at + size_t(std::max(count, 0)) * size_t(samples.channels));
            av_frame_unref(frame.get());
        }
    };
    while (av_read_frame(file.get(), packet.get()) >= 0) {
        // Packets of other streams, such as a cover picture, are passed over, and so is a packet
        // that the decoder refuses. Draining after each one keeps the decoder ready to accept the
        // next.
        if (packet->stream_index == index && avcodec_send_packet(codec.get(), packet.get()) >= 0)
            drain();
        av_packet_unref(packet.get());
    }
    // A null packet tells the decoder that the input has ended, so that it gives out the frames it
    // still holds back.
    avcodec_send_packet(codec.get(), nullptr);
    drain();
    if (samples.data.empty())
        return QString("The sound holds no samples");
    return samples;
}

// On success done gets the samples and an empty reason, on failure null samples and the reason.
// With a null context it is never called.
void DecodeSoundLater(QByteArray encoded, QObject* context,
                      std::function<void(std::shared_ptr<const SoundSamples> samples, const QString& reason)> done)
{
    QThreadPool::globalInstance()->start(
        [encoded = std::move(encoded), context = QPointer(context), done = std::move(done)]() mutable {
            auto result = DecodeSound(encoded);
            std::shared_ptr<const SoundSamples> samples;
            QString reason;
            if (auto* decoded = std::get_if<SoundSamples>(&result))
                samples = std::make_shared<const SoundSamples>(std::move(*decoded));
            else
                reason = std::get<QString>(result);
            // The application outlives the pool's work; the context may not, so it is asked for on the main thread.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [context, done = std::move(done), samples, reason] {
                    if (context)
                        Guard([&] { done(samples, reason); });
                },
                Qt::QueuedConnection);
        });
}
