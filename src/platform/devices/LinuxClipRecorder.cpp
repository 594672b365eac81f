/*
 * Records clips as MP4 files, with H.264 pictures and AAC sound, on a thread of their own. Start
 * claims a file name and returns a recording whose calls queue commands; its worker takes them in
 * order and drives an Encoder that lives on that thread. Times arrive as durations from the clip's
 * start and become frame and sample numbers, and the frames written set the pace: after each one,
 * sound is pulled from the current ClipSound up to the same moment, or silence is laid. A sound
 * has to reach the encoder before the first picture, because the header fixes the tracks. An
 * exception on the worker is kept as text and surfaces in Finish, which then deletes the file and
 * returns nothing.
 */
#include "ClipRecorder.h"

#include "platform/engine/Log.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include <pthread.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/audio_fifo.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace {

// FFmpeg's free functions take the address of a pointer and null it. Here that is the address of
// the by-value parameter, so only this copy is nulled, while the unique_ptr around it has already
// let go.
template <typename T, void (*Free)(T**)>
struct Freer {
    void operator()(T* object) const { Free(&object); }
};

template <typename T, void (*Free)(T**)>
using Owned = std::unique_ptr<T, Freer<T, Free>>;

using SwrOwned = Owned<SwrContext, swr_free>;

// Output files need their own deleter, as avformat_close_input is for inputs only. It does not
// close the file's I/O handle, so the Encoder's destructor does that first.
struct FreeOutput {
    void operator()(AVFormatContext* file) const { avformat_free_context(file); }
};

// FFmpeg reports failure as a negative number. Zero and above pass, so the result may also be a
// stream index or a count of samples that the caller goes on to use.
void Check(int result, const char* what)
{
    if (result < 0) {
        char text[AV_ERROR_MAX_STRING_SIZE] = {};
        av_strerror(result, text, sizeof text);
        throw Error(QString("Cannot %1: %2").arg(what, text));
    }
}

/// How many units of `perSecond` have passed at `time`, rounded down.
int64_t Count(Duration time, int perSecond)
{
    // Multiplies before dividing, to keep the fraction: 100,000,000 ns at 30 per second gives 3.
    // The product has to fit in 64 bits, which at 48,000 per second it does for about 53 hours.
    return int64_t(time.count()) * perSecond / std::nano::den;
}

/// The first time at which Count gives `count`.
Duration TimeOf(int64_t count, int perSecond)
{
    // Rounds up so that Count gives the same number back. Frame 1 at 30 per second starts at
    // 33,333,334 ns, which counts as 1; rounded down to 33,333,333 ns it would count as 0.
    return Duration((count * std::nano::den + perSecond - 1) / perSecond);
}

// Start builds names from these two and SweepLeftovers deletes whatever matches them, so a change
// here also changes which files are swept.
constexpr auto FilePrefix = "clip-";
constexpr auto FileSuffix = ".mp4";
/// Pictures that may wait for the encoder: a second of them. Beyond that the encoder falls behind, and the clip
/// shows the last picture a little longer rather than the app running out of memory.
constexpr std::size_t MaxWaitingPictures = 30;

// ---------------------------------------------------------------------------------------------------------------------

/// The sound track of a media file or address, decoded from a position on, as interleaved floats.
class MediaSound final : public ClipSound {
public:
    // Only remembers what to open. The slow part waits for Open, which the Encoder calls on the
    // recording's thread, so a slow server does not hold up whoever made the object.
    MediaSound(QString url, Duration from)
        : m_url(std::move(url))
        , m_from(from)
    {
    }

    // Turns any failure into false, so that a video without a usable sound track costs the clip
    // its sound and not the whole recording.
    bool Open() override
    {
        try {
            OpenStream();
            return true;
        } catch (const std::exception& error) {
            Log::Warning(QString("No sound for the clip: ") + error.what());
            return false;
        }
    }

    // Zero until the codec exists. The Encoder asks only after Open and turns down a sound that
    // has no rate or no channels.
    int SampleRate() const override { return m_codec ? m_codec->sample_rate : 0; }
    int Channels() const override { return m_codec ? m_codec->ch_layout.nb_channels : 0; }

    // Decodes until enough unread floats are there or the track has ended, then copies out whole
    // frames, one float per channel each. Fewer frames than asked for means the end is reached;
    // from then on it returns what is left, and finally 0.
    int Read(float* samples, int frames) override
    {
        const std::size_t channels = std::size_t(Channels());
        while (m_buffer.size() - m_used < std::size_t(frames) * channels && !m_ended)
            DecodeMore();
        // The divisor is at least 1, so that an object without a codec returns 0 frames instead of
        // dividing by zero.
        const std::size_t available = (m_buffer.size() - m_used) / std::max<std::size_t>(channels, 1);
        const int count = int(std::min<std::size_t>(available, std::size_t(frames)));
        std::copy_n(m_buffer.begin() + qsizetype(m_used), std::size_t(count) * channels, samples);
        m_used += std::size_t(count) * channels;
        // Read floats are dropped in bulk, once more than 65,536 have gathered, since erasing at
        // the front moves all that follow. In stereo that is 32,768 frames, about 0.7 seconds at
        // 48 kHz.
        if (m_used > (1 << 16)) {
            m_buffer.erase(m_buffer.begin(), m_buffer.begin() + qsizetype(m_used));
            m_used = 0;
        }
        return count;
    }

private:
    void OpenStream()
    {
        static std::once_flag network;
        std::call_once(network, [] { avformat_network_init(); });
        AVDictionary* options = nullptr;
        // A server that stops answering would hold up the end of the clip.
        av_dict_set(&options, "rw_timeout", "3000000", 0);
        AVFormatContext* file = nullptr;
        const int opened = avformat_open_input(&file, m_url.toUtf8().constData(), nullptr, &options);
        // FFmpeg leaves the options it did not use in the dictionary, so it is freed in either
        // case, and before Check can throw.
        av_dict_free(&options);
        Check(opened, "open the video's sound");
        // Owned only from here on: when opening fails, FFmpeg has freed the context itself.
        m_file.reset(file);
        Check(avformat_find_stream_info(file, nullptr), "read the video");
        const AVCodec* decoder = nullptr;
        const int index = av_find_best_stream(file, AVMEDIA_TYPE_AUDIO, -1, -1, &decoder, 0);
        Check(index, "find the video's sound track");
        // The demuxer can then drop the packets of the other tracks, the video above all, instead
        // of handing them out to be thrown away.
        for (unsigned i = 0; i < file->nb_streams; ++i)
            file->streams[i]->discard = int(i) == index ? AVDISCARD_DEFAULT : AVDISCARD_ALL;
        m_stream = file->streams[index];
        m_codec.reset(avcodec_alloc_context3(decoder));
        Check(avcodec_parameters_to_context(m_codec.get(), m_stream->codecpar), "read the sound's format");
        Check(avcodec_open2(m_codec.get(), decoder, nullptr), "open the sound decoder");

        SwrContext* converter = nullptr;
        // Rate and channel layout are the same on both sides; only the sample format changes, to
        // interleaved floats. With no resampling nothing is held back, so a frame gives as many
        // samples as it had, and Keep can cut by sample number.
        Check(swr_alloc_set_opts2(&converter, &m_codec->ch_layout, AV_SAMPLE_FMT_FLT, m_codec->sample_rate,
                                  &m_codec->ch_layout, m_codec->sample_fmt, m_codec->sample_rate, 0, nullptr),
              "convert the sound");
        m_converter.reset(converter);
        Check(swr_init(converter), "convert the sound");

        // Positions count from the file's start, as the player's do.
        m_startsAt = file->start_time == AV_NOPTS_VALUE ? 0 : double(file->start_time) / AV_TIME_BASE;
        if (m_from > Duration::zero()) {
            // The seek counts in microseconds on the file's own clock, so the file's start is
            // added: 10 s into a file that starts at 1.4 s is 11,400,000. With that as the upper
            // bound, the seek lands at or before the position, and Keep cuts off the rest.
            const int64_t at =
                Count(m_from, AV_TIME_BASE) + (file->start_time == AV_NOPTS_VALUE ? 0 : file->start_time);
            Check(avformat_seek_file(file, -1, INT64_MIN, at, at, 0), "find the sound's position");
        }
    }

    // Takes one step per call: keeps a decoded frame, feeds one packet, begins draining or marks
    // the end. Read calls it in a loop. Asking for a frame first empties the decoder before it
    // gets another packet, which it could otherwise refuse.
    void DecodeMore()
    {
        if (avcodec_receive_frame(m_codec.get(), m_frame.get()) == 0) {
            Keep();
            return;
        }
        // The decoder has been told that no more packets come and has no frame left, so the track
        // is over.
        if (m_draining) {
            m_ended = true;
            return;
        }
        // A read error, a timeout among them, counts as the end of the track. The empty packet
        // makes the decoder give up the frames it still holds, which the next calls collect.
        if (av_read_frame(m_file.get(), m_packet.get()) < 0) {
            m_draining = true;
            avcodec_send_packet(m_codec.get(), nullptr);
            return;
        }
        if (m_packet->stream_index == m_stream->index)
            avcodec_send_packet(m_codec.get(), m_packet.get());
        av_packet_unref(m_packet.get());
    }

    /// Appends the decoded frame, less what lies before the starting position.
    void Keep()
    {
        const AVFrame& frame = *m_frame;
        const int rate = m_codec->sample_rate;
        int skip = 0;
        if (frame.pts != AV_NOPTS_VALUE && m_from > Duration::zero()) {
            // Where the frame starts, in seconds from the file's start, which is how m_from counts
            // too.
            const double startsAt = double(frame.pts) * av_q2d(m_stream->time_base) - m_startsAt;
            const double wanted = std::chrono::duration<double>(m_from).count();
            // If 10 s is wanted and the frame starts at 9.99 s, 480 samples go at 48 kHz. A frame
            // that starts later loses none, and one that lies wholly before the position loses all
            // of its samples.
            skip = std::clamp(int(std::llround((wanted - startsAt) * rate)), 0, frame.nb_samples);
        }
        const int channels = Channels();
        std::vector<float> converted(std::size_t(frame.nb_samples) * std::size_t(channels));
        uint8_t* out[] = {reinterpret_cast<uint8_t*>(converted.data())};
        const int count = swr_convert(m_converter.get(), out, frame.nb_samples,
                                      const_cast<const uint8_t**>(frame.extended_data), frame.nb_samples);
        // `frame` refers to this same object, so its fields must not be read after this line.
        av_frame_unref(m_frame.get());
        // Covers a failed conversion too, whose count is negative.
        if (count <= skip)
            return;
        m_buffer.insert(m_buffer.end(), converted.begin() + qsizetype(skip) * channels,
                        converted.begin() + qsizetype(count) * channels);
    }

    const QString m_url;
    const Duration m_from;
    Owned<AVFormatContext, avformat_close_input> m_file;
    Owned<AVCodecContext, avcodec_free_context> m_codec;
    Owned<AVPacket, av_packet_free> m_packet{av_packet_alloc()};
    Owned<AVFrame, av_frame_free> m_frame{av_frame_alloc()};
    SwrOwned m_converter;
    // Belongs to m_file.
    AVStream* m_stream = nullptr;
    // Decoded floats; the first m_used of them have been read and wait to be erased.
    std::vector<float> m_buffer;
    std::size_t m_used = 0;
    // The file's own start time in seconds, taken off each frame's time.
    double m_startsAt = 0;
    // Set once the input has ended while the decoder may still hold frames; m_ended follows when
    // those are out as well.
    bool m_draining = false;
    bool m_ended = false;
};

// ---------------------------------------------------------------------------------------------------------------------

/// Writes one file. It lives on the recording's thread; nothing of it is touched from another.
class Encoder {
public:
    // Prepares the picture track only. The file is not opened for writing until Begin, which
    // leaves time for a sound to add its track.
    Encoder(const QString& path, const ClipFormat& format)
        : m_path(path.toUtf8())
        , m_format(format)
    {
        AVFormatContext* file = nullptr;
        Check(avformat_alloc_output_context2(&file, nullptr, "mp4", m_path.constData()), "make the clip");
        m_file.reset(file);
        OpenVideo();
    }

    // Matters when Finish did not get to its end. After a full Finish the handle is null, so
    // nothing is closed twice.
    ~Encoder()
    {
        if (m_file && m_file->pb)
            avio_closep(&m_file->pb);
    }

    Q_DISABLE_COPY_MOVE(Encoder)

    void Picture(const QImage& picture, Duration at)
    {
        // The first picture writes the header, and with it decides whether the clip has a sound
        // track at all.
        Begin();
        // The frame that this time falls into. At 30 per second a picture at 0.1 s belongs to
        // frame 3; with one frame written so far, frames 1 and 2 are filled with repeats first.
        // The very first picture has nothing before it to repeat, so it becomes frame 0 however
        // late it comes.
        const int64_t index = Count(at, m_format.framesPerSecond);
        if (index < m_frames) {
            m_last = picture;
            return;
        }
        // Frames that no picture came for show the last one again.
        while (m_frames < index && !m_last.isNull())
            RepeatFrame();
        Convert(picture);
        m_last = picture;
        WriteFrame();
        // Sound follows up to the end of the frame just written, so neither track runs far ahead
        // of the other in the file.
        AdvanceSound(TimeOf(m_frames, m_format.framesPerSecond));
    }

    void Sound(std::unique_ptr<ClipSound> sound, Duration at)
    {
        // Comes first, so that the sound playing until now, or silence, fills the track up to `at`
        // before it is replaced.
        AdvanceSound(at);
        m_sound.reset();
        m_soundConverter.reset();
        // From here on a sound that cannot be used leaves silence, as the one before it is already
        // gone.
        if (!sound || !sound->Open() || sound->SampleRate() <= 0 || sound->Channels() <= 0)
            return;
        // The first usable sound decides the track's rate and channels for the whole clip. Later
        // ones are converted to these.
        if (!m_audio && !m_begun)
            OpenAudio(sound->SampleRate(), sound->Channels());
        if (!m_audio) {
            Log::Warning("A clip that began without sound takes none later");
            return;
        }
        // A ClipSound tells only how many channels it has, so the usual layout for that number is
        // assumed.
        AVChannelLayout layout;
        av_channel_layout_default(&layout, sound->Channels());
        SwrContext* converter = nullptr;
        Check(swr_alloc_set_opts2(&converter, &m_audio->ch_layout, m_audio->sample_fmt, m_audio->sample_rate, &layout,
                                  AV_SAMPLE_FMT_FLT, sound->SampleRate(), 0, nullptr),
              "convert the clip's sound");
        m_soundConverter.reset(converter);
        Check(swr_init(converter), "convert the clip's sound");
        // Handed over last: whenever m_sound is set, m_soundConverter is ready for it.
        m_sound = std::move(sound);
    }

    void Silence(Duration at)
    {
        // Must come before the reset, or the last stretch of the sound would be laid as silence.
        AdvanceSound(at);
        m_sound.reset();
        m_soundConverter.reset();
    }

    void Finish(Duration length)
    {
        // A clip that got no picture has no header yet.
        Begin();
        // Rounds to the nearest frame, and to at least one: 2.99 s at 30 per second is 89.7, so 90
        // frames. Frames already written beyond that number stay.
        const int64_t frames =
            std::max<int64_t>(1, std::llround(double(length.count()) * m_format.framesPerSecond / std::nano::den));
        if (m_last.isNull()) {
            // Nothing was shown: the clip is black.
            m_last = QImage(m_format.size, QImage::Format_RGB32);
            m_last.fill(Qt::black);
            Convert(m_last);
            WriteFrame();
        }
        while (m_frames < frames)
            RepeatFrame();
        // A null frame ends the track: the encoder gives out the packets it still holds, which
        // have to be in the file before the trailer.
        Send(m_video.get(), m_videoStream, nullptr);
        if (m_audio) {
            // Runs to the end of the last frame, not to `length`, so that both tracks end
            // together. Then the remainder, too short for a full sound frame, goes out before the
            // encoder is drained.
            AdvanceSound(TimeOf(frames, m_format.framesPerSecond));
            EncodeSound(true);
            Send(m_audio.get(), m_audioStream, nullptr);
        }
        // Writes the index and, because of the faststart option, moves it to the front, so the
        // file must still be open.
        Check(av_write_trailer(m_file.get()), "finish the clip");
        // Closing writes out what is still buffered, so a full disk can show up as late as here.
        Check(avio_closep(&m_file->pb), "close the clip");
    }

private:
    void OpenVideo()
    {
        // 4:2:0 pictures have half as many colour rows and columns. The encoder would refuse another size too, but
        // leaks on the way.
        const QSize size = m_format.size;
        if (size.width() < 2 || size.height() < 2 || size.width() % 2 || size.height() % 2)
            throw Error(QString("A clip cannot be %1 by %2").arg(size.width()).arg(size.height()));
        const AVCodec* h264 = avcodec_find_encoder_by_name("libx264");
        if (!h264)
            throw Error("No H.264 encoder");
        m_video.reset(avcodec_alloc_context3(h264));
        AVCodecContext& video = *m_video;
        const int rate = m_format.framesPerSecond;
        video.width = m_format.size.width();
        video.height = m_format.size.height();
        video.pix_fmt = AV_PIX_FMT_YUV420P;
        // One tick per frame, so a picture's time stamp is simply its number.
        video.time_base = {1, rate};
        video.framerate = {rate, 1};
        // Target, upper and lower bound are the same, and the buffer holds one second's worth of
        // bits, which makes the bit rate constant.
        video.bit_rate = m_format.videoBitRate;
        video.rc_max_rate = m_format.videoBitRate;
        video.rc_min_rate = m_format.videoBitRate;
        video.rc_buffer_size = m_format.videoBitRate;
        // Key frames at a steady pace only, and no frames that refer forward.
        video.gop_size = rate * m_format.keyFrameSeconds;
        video.keyint_min = video.gop_size;
        video.max_b_frames = 0;
        // One thread keeps up with a clip of this size, and holds fewer pictures than two while training runs.
        video.thread_count = 1;
        // MP4 keeps the codec's parameters in the header rather than in the stream.
        video.flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        av_opt_set(video.priv_data, "preset", "ultrafast", 0);
        // A steady bit rate, filled up where the picture needs less.
        av_opt_set(video.priv_data, "x264-params", "scenecut=0:nal-hrd=cbr:force-cfr=1", 0);
        Check(avcodec_open2(m_video.get(), h264, nullptr), "open the H.264 encoder");
        m_videoStream = avformat_new_stream(m_file.get(), nullptr);
        // Only after avcodec_open2, which is what fills in the parameters that the header needs.
        Check(avcodec_parameters_from_context(m_videoStream->codecpar, m_video.get()), "describe the picture");
        m_videoStream->time_base = video.time_base;
        m_videoStream->avg_frame_rate = video.framerate;

        // One picture serves the whole clip: Convert draws into it and WriteFrame sends it, again
        // and again.
        m_picture.reset(av_frame_alloc());
        m_picture->format = video.pix_fmt;
        m_picture->width = video.width;
        m_picture->height = video.height;
        Check(av_frame_get_buffer(m_picture.get(), 0), "make a picture");
    }

    // May run only before Begin. Sound sees to that by checking m_begun.
    void OpenAudio(int sampleRate, int channels)
    {
        const AVCodec* aac = avcodec_find_encoder(AV_CODEC_ID_AAC);
        if (!aac)
            throw Error("No AAC encoder");
        m_audio.reset(avcodec_alloc_context3(aac));
        AVCodecContext& audio = *m_audio;
        // Planar floats, one plane per channel, which is why AdvanceSound works with a vector for
        // each channel.
        audio.sample_fmt = AV_SAMPLE_FMT_FLTP;
        audio.sample_rate = sampleRate;
        audio.bit_rate = m_format.audioBitRate;
        av_channel_layout_default(&audio.ch_layout, channels);
        audio.time_base = {1, sampleRate};
        audio.flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        Check(avcodec_open2(m_audio.get(), aac, nullptr), "open the AAC encoder");
        m_audioStream = avformat_new_stream(m_file.get(), nullptr);
        Check(avcodec_parameters_from_context(m_audioStream->codecpar, m_audio.get()), "describe the sound");
        m_audioStream->time_base = audio.time_base;

        // The encoder takes frame_size samples at a time, while AdvanceSound delivers any number;
        // the queue evens that out. The size is known only once the encoder is open.
        m_fifo.reset(av_audio_fifo_alloc(audio.sample_fmt, channels, audio.frame_size));
        m_samples.reset(av_frame_alloc());
        m_samples->format = audio.sample_fmt;
        m_samples->nb_samples = audio.frame_size;
        m_samples->sample_rate = sampleRate;
        av_channel_layout_copy(&m_samples->ch_layout, &audio.ch_layout);
        Check(av_frame_get_buffer(m_samples.get(), 0), "make a sound frame");
    }

    /// Writes the header once: after it no stream can be added.
    void Begin()
    {
        if (m_begun)
            return;
        m_begun = true;
        Check(avio_open(&m_file->pb, m_path.constData(), AVIO_FLAG_WRITE), "open the clip's file");
        AVDictionary* options = nullptr;
        // The index goes first, so that the results page can start playing at once.
        av_dict_set(&options, "movflags", "+faststart", 0);
        const int written = avformat_write_header(m_file.get(), &options);
        av_dict_free(&options);
        Check(written, "write the clip's header");
    }

    void Convert(const QImage& picture)
    {
        // On a little-endian machine both of these formats lie in memory as blue, green, red and a
        // fourth byte, which is what AV_PIX_FMT_BGRA describes. Others are converted first.
        const QImage source = picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32
                                ? picture
                                : picture.convertToFormat(QImage::Format_RGB32);
        // FFmpeg returns the old scaler if it still fits, or frees it and makes another. The
        // pointer is released for that, since m_scaler would otherwise free it a second time.
        m_scaler.reset(sws_getCachedContext(m_scaler.release(), source.width(), source.height(), AV_PIX_FMT_BGRA,
                                            m_format.size.width(), m_format.size.height(), AV_PIX_FMT_YUV420P,
                                            SWS_BILINEAR, nullptr, nullptr, nullptr));
        if (!m_scaler)
            throw Error("Cannot scale the picture");
        // The encoder may still hold a reference to the last picture's buffer. This gives the
        // frame a buffer of its own in that case, rather than drawing over what is being encoded.
        Check(av_frame_make_writable(m_picture.get()), "write a picture");
        const uint8_t* planes[] = {source.constBits()};
        const int strides[] = {int(source.bytesPerLine())};
        sws_scale(m_scaler.get(), planes, strides, 0, source.height(), m_picture->data, m_picture->linesize);
    }

    void WriteFrame()
    {
        // m_frames is both the number of frames written and the time stamp of the next one.
        m_picture->pts = m_frames++;
        Send(m_video.get(), m_videoStream, m_picture.get());
    }

    void RepeatFrame()
    {
        // m_picture still holds what was last converted, so a repeat needs no scaling, only the
        // next time stamp.
        WriteFrame();
        AdvanceSound(TimeOf(m_frames, m_format.framesPerSecond));
    }

    /// Lays sound, or silence, into the clip up to that time.
    void AdvanceSound(Duration to)
    {
        if (!m_audio)
            return;
        const int rate = m_audio->sample_rate;
        const int channels = m_audio->ch_layout.nb_channels;
        // A total since the clip's start, not an amount to add, so rounding does not pile up. The
        // end of frame 0 at 30 per second is sample 1,600 at 48 kHz, filled in steps of 1,024 and
        // 576.
        const int64_t target = Count(to, rate);
        std::vector<std::vector<float>> planes(static_cast<std::size_t>(channels));
        std::vector<uint8_t*> out(static_cast<std::size_t>(channels));
        while (m_queuedSamples < target) {
            const int wanted = int(std::min<int64_t>(target - m_queuedSamples, 1024));
            int produced = 0;
            for (std::size_t c = 0; c < planes.size(); ++c) {
                // Zeros, so that without a sound the planes already hold silence. The extra 256
                // are room for a converter that gives out samples it held back earlier.
                planes[c].assign(std::size_t(wanted) + 256, 0.0f);
                out[c] = reinterpret_cast<uint8_t*>(planes[c].data());
            }
            if (m_sound) {
                const int sourceRate = m_sound->SampleRate();
                // Rounded up, so that at least one frame is asked for: 1,024 samples at 48 kHz
                // need 940.8 at 44.1 kHz, so 941 are read.
                const int asked = int((int64_t(wanted) * sourceRate + rate - 1) / rate);
                std::vector<float> read(std::size_t(asked) * std::size_t(m_sound->Channels()));
                const int got = m_sound->Read(read.data(), asked);
                // The sound has ended. The next round finds no m_sound and fills the same gap with
                // silence.
                if (got <= 0) {
                    m_sound.reset();
                    m_soundConverter.reset();
                    continue;
                }
                const uint8_t* in[] = {reinterpret_cast<const uint8_t*>(read.data())};
                produced = swr_convert(m_soundConverter.get(), out.data(), wanted + 256, in, got);
                Check(produced, "convert the clip's sound");
            } else {
                produced = wanted;
            }
            Check(av_audio_fifo_write(m_fifo.get(), reinterpret_cast<void**>(out.data()), produced),
                  "keep the clip's sound");
            // Counts what came out, not what was wanted. A resampler may hold some back, and the
            // loop then goes on; if it gives a few too many, the next call needs that many fewer.
            m_queuedSamples += produced;
        }
        EncodeSound(false);
    }

    void EncodeSound(bool all)
    {
        const int size = m_audio->frame_size;
        // Without `all` only full frames go out: of 2,500 samples with a frame size of 1,024, two
        // frames are encoded and 452 wait. Finish passes true, and those 452 become a shorter last
        // frame.
        while (av_audio_fifo_size(m_fifo.get()) >= size || (all && av_audio_fifo_size(m_fifo.get()) > 0)) {
            Check(av_frame_make_writable(m_samples.get()), "write sound");
            const int count = std::min(size, av_audio_fifo_size(m_fifo.get()));
            m_samples->nb_samples = count;
            av_audio_fifo_read(m_fifo.get(), reinterpret_cast<void**>(m_samples->data), count);
            // The time base is one sample, so the time stamp is the number of samples encoded
            // before this frame.
            m_samples->pts = m_encodedSamples;
            m_encodedSamples += count;
            Send(m_audio.get(), m_audioStream, m_samples.get());
        }
    }

    void Send(AVCodecContext* codec, AVStream* stream, AVFrame* frame)
    {
        // One frame may give no packet, one or several. A null frame drains the encoder and must
        // be the last one it gets.
        Check(avcodec_send_frame(codec, frame), "encode the clip");
        while (avcodec_receive_packet(codec, m_packet.get()) == 0) {
            // Writing the header may change the stream's time base from the one that was asked
            // for, so the times are converted for each packet.
            av_packet_rescale_ts(m_packet.get(), codec->time_base, stream->time_base);
            m_packet->stream_index = stream->index;
            // Orders the packets of both tracks by time, and takes over the packet's data, which
            // leaves m_packet empty for the next round.
            Check(av_interleaved_write_frame(m_file.get(), m_packet.get()), "write the clip");
        }
    }

    const QByteArray m_path;
    const ClipFormat m_format;
    std::unique_ptr<AVFormatContext, FreeOutput> m_file;
    Owned<AVCodecContext, avcodec_free_context> m_video;
    Owned<AVCodecContext, avcodec_free_context> m_audio;
    Owned<AVFrame, av_frame_free> m_picture;
    Owned<AVFrame, av_frame_free> m_samples;
    Owned<AVPacket, av_packet_free> m_packet{av_packet_alloc()};
    std::unique_ptr<AVAudioFifo, void (*)(AVAudioFifo*)> m_fifo{nullptr, av_audio_fifo_free};
    std::unique_ptr<SwsContext, void (*)(SwsContext*)> m_scaler{nullptr, sws_freeContext};
    // Both streams belong to m_file; m_audioStream stays null in a clip without sound.
    AVStream* m_videoStream = nullptr;
    AVStream* m_audioStream = nullptr;
    std::unique_ptr<ClipSound> m_sound;
    SwrOwned m_soundConverter;
    QImage m_last;
    int64_t m_frames = 0;
    // Samples put into m_fifo so far. Those that went on to the encoder are in m_encodedSamples,
    // and the difference is what still waits in the queue.
    int64_t m_queuedSamples = 0;
    int64_t m_encodedSamples = 0;
    bool m_begun = false;
};

// ---------------------------------------------------------------------------------------------------------------------

class LinuxClipRecording final : public ClipRecording {
public:
    LinuxClipRecording(QString path, ClipFormat format)
        : m_path(std::move(path))
        , m_format(format)
        , m_worker([this] { Run(); })
    {
        pthread_setname_np(m_worker.native_handle(), "clip encoder");
    }

    // A recording dropped without Finish leaves no file. Abandon queues behind the commands
    // already there, so the join waits until those are done. After Finish the thread is joined
    // already and the file belongs to whoever got its path.
    ~LinuxClipRecording() override
    {
        if (m_finished)
            return;
        Post({.kind = Command::Abandon});
        m_worker.join();
        QFile::remove(m_path);
    }

    Q_DISABLE_COPY_MOVE(LinuxClipRecording)

    using ClipRecording::AddPicture;
    void AddPicture(Painting paint, Duration at) override
    {
        // Lets through at most one picture for each frame of the clip.
        if (m_finished || at < m_nextPictureAt)
            return;
        // The start of the next frame: a picture at 0.05 s at 30 per second lies in frame 1, so
        // the next is due at 66,666,667 ns. It moves on even when the picture is then dropped for
        // the backlog.
        m_nextPictureAt = TimeOf(Count(at, m_format.framesPerSecond) + 1, m_format.framesPerSecond);
        {
            // Held for this block only, as Post locks the same mutex, which cannot be locked
            // twice.
            const std::scoped_lock lock(m_mutex);
            if (m_waitingPictures >= MaxWaitingPictures) {
                if (!m_warnedOfBacklog)
                    Log::Warning("The clip's encoder falls behind; it repeats pictures");
                m_warnedOfBacklog = true;
                return;
            }
            // Counted before Post queues the picture, so that the decrease in Take cannot come
            // first and wrap below zero.
            ++m_waitingPictures;
        }
        // The painting is called by the worker and not here, so what it uses must be usable on
        // that thread and last until then.
        Post({.kind = Command::Picture, .paint = std::move(paint), .at = at});
    }

    Duration NextPictureAt() const override { return m_nextPictureAt; }

    void StartSound(std::unique_ptr<ClipSound> sound, Duration at) override
    {
        if (!m_finished)
            Post({.kind = Command::Sound, .sound = std::move(sound), .at = at});
    }

    void EndSound(Duration at) override
    {
        if (!m_finished)
            Post({.kind = Command::Silence, .at = at});
    }

    std::optional<QString> Finish(Duration length) override
    {
        // Asking again gives the first answer; the worker can be joined only once.
        if (m_finished)
            return m_result;
        // Queues behind all that waits, so the join takes as long as the encoder needs to catch
        // up.
        Post({.kind = Command::Finish, .at = length});
        m_worker.join();
        m_finished = true;
        // Reading m_failure needs no lock here, because the join has ended the only thread that
        // writes it.
        if (m_failure.isEmpty() && QFile::exists(m_path)) {
            m_result = m_path;
        } else {
            Log::Warning("The clip could not be written: " + m_failure);
            QFile::remove(m_path);
        }
        return m_result;
    }

private:
    // `paint` is set for Picture alone and `sound` for Sound alone. For Finish, `at` is the clip's
    // length.
    struct Command {
        enum Kind { Picture, Sound, Silence, Finish, Abandon } kind;
        Painting paint;
        std::unique_ptr<ClipSound> sound;
        Duration at{};
    };

    void Post(Command command)
    {
        {
            const std::scoped_lock lock(m_mutex);
            m_commands.push_back(std::move(command));
        }
        m_wake.notify_one();
    }

    Command Take()
    {
        std::unique_lock lock(m_mutex);
        m_wake.wait(lock, [this] { return !m_commands.empty(); });
        Command command = std::move(m_commands.front());
        m_commands.pop_front();
        // Counts pictures still in the queue, so the one being encoded no longer takes a place.
        if (command.kind == Command::Picture)
            --m_waitingPictures;
        return command;
    }

    /// The recording's thread: encodes what it is handed until the clip is finished or abandoned.
    void Run()
    {
        // Local to the thread, so the encoder is destroyed and its file closed before join
        // returns. Only then does Finish or the destructor look at the file or delete it.
        std::unique_ptr<Encoder> encoder;
        try {
            encoder = std::make_unique<Encoder>(m_path, m_format);
        } catch (const std::exception& error) {
            // An exception that left the thread's function would end the whole program, so each is
            // caught and kept as text.
            m_failure = error.what();
        }
        for (;;) {
            Command command = Take();
            if (command.kind == Command::Abandon)
                return;
            // After a failure commands are still taken and dropped, so that the queue empties and
            // the thread lives until Finish or Abandon comes.
            if (!m_failure.isEmpty()) {
                if (command.kind == Command::Finish)
                    return;
                continue;
            }
            try {
                switch (command.kind) {
                case Command::Picture: encoder->Picture(command.paint(), command.at); break;
                case Command::Sound: encoder->Sound(std::move(command.sound), command.at); break;
                case Command::Silence: encoder->Silence(command.at); break;
                case Command::Finish: encoder->Finish(command.at); return;
                case Command::Abandon: return;
                }
            } catch (const std::exception& error) {
                m_failure = error.what();
                if (command.kind == Command::Finish)
                    return;
            }
        }
    }

    const QString m_path;
    const ClipFormat m_format;
    // This and the next three fields belong to the caller's side; the worker does not touch them.
    Duration m_nextPictureAt{};
    bool m_finished = false;
    bool m_warnedOfBacklog = false;
    std::optional<QString> m_result;
    /// Written by the worker, read once it has ended.
    QString m_failure;

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Command> m_commands;
    // Pictures handed in and not yet taken by the worker; guarded by m_mutex like the queue.
    std::size_t m_waitingPictures = 0;
    std::thread m_worker; ///< Last, so that it starts when all else is there.
};

/// A recording whose file could not be made.
class FailedRecording final : public ClipRecording {
public:
    using ClipRecording::AddPicture;
    void AddPicture(Painting, Duration) override {}
    // No picture is ever due, so a caller that goes by this time paints none.
    Duration NextPictureAt() const override { return Duration::max(); }
    void StartSound(std::unique_ptr<ClipSound>, Duration) override {}
    void EndSound(Duration) override {}
    std::optional<QString> Finish(Duration) override { return std::nullopt; }
};

} // namespace

LinuxClipRecorder::LinuxClipRecorder(QString folder)
    : m_folder(std::move(folder))
{
    // The encoders' notes on every clip would drown the app's own log.
    av_log_set_level(AV_LOG_ERROR);
}

std::unique_ptr<ClipRecording> LinuxClipRecorder::Start(const ClipFormat& format)
{
    if (!QDir().mkpath(m_folder)) {
        Log::Warning("Cannot make the folder of the clips, " + m_folder);
        return std::make_unique<FailedRecording>();
    }
    // The name is taken by making the file: another recording, of this run or another, cannot have it.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString name = FilePrefix + QDateTime::currentDateTimeUtc().toString("yyyyMMdd-HHmmss-zzz") + '-'
                           + QString::number(QRandomGenerator::global()->generate(), 36) + FileSuffix;
        const QString path = QDir(m_folder).filePath(name);
        QFile file(path);
        // NewOnly fails if the file exists, in one step with creating it. The empty file then
        // holds the name until the encoder opens the same path for writing.
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            file.close();
            return std::make_unique<LinuxClipRecording>(path, format);
        }
        // The name was taken, so another is tried. Any other failure would only come again under a
        // new name.
        if (file.exists())
            continue;
        Log::Warning("Cannot make a clip in " + m_folder + ": " + file.errorString());
        break;
    }
    return std::make_unique<FailedRecording>();
}

std::unique_ptr<ClipSound> LinuxClipRecorder::SoundOf(const QString& url, Duration from)
{
    // Touches neither file nor network yet, so a bad address shows only when the recording's
    // thread opens it.
    return std::make_unique<MediaSound>(url, from);
}

void LinuxClipRecorder::SweepLeftovers()
{
    // Goes by name alone, so finished clips and one still being written match as well. It belongs
    // before the first recording, once no earlier clip is needed. A missing folder just gives an
    // empty list.
    const QDir folder(m_folder);
    for (const QString& name : folder.entryList({FilePrefix + QString("*") + FileSuffix}, QDir::Files))
        QFile::remove(folder.filePath(name));
}
