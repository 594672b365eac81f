/*
 * Encodes pictures and mono sound as they arrive and muxes them into one MP4 file through FFmpeg.
 * The constructor opens the encoders, creates the streams and writes the header; each picture or
 * full block of samples then goes through Send, which feeds an encoder, and Drain, which moves
 * finished packets into the file. Both streams share one packet, and two running counters supply
 * the timestamps. Finish comes last: it empties the encoders and writes the trailer, and the
 * destructor calls it if nobody has.
 */
#include "VideoWriter.h"

#include "platform/engine/Log.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

namespace {

void Check(int result, const char* what)
{
    if (result < 0) {
        char text[AV_ERROR_MAX_STRING_SIZE] = {};
        av_strerror(result, text, sizeof text);
        throw Error(QString("Cannot %1: %2").arg(what, text));
    }
}

} // namespace

// Owns the FFmpeg objects that outlive a call. The pointers start null, so the destructor can also
// clean up after a constructor that threw halfway.
struct VideoWriter::State {
    AVFormatContext* format = nullptr;
    AVCodecContext* video = nullptr;
    AVCodecContext* audio = nullptr;
    AVStream* videoStream = nullptr;
    AVStream* audioStream = nullptr;
    AVFrame* picture = nullptr;
    AVFrame* sound = nullptr;
    AVPacket* packet = nullptr;
    SwsContext* scaler = nullptr;
    QSize size;
    int64_t frames = 0;
    int64_t samples = 0;
    // Samples that do not yet fill an encoder frame; they wait for the next AddSound.
    std::vector<float> pending;
    bool finished = false;

    // Runs until the encoder wants more input or, after a flush, has nothing left. Both come back
    // as negative codes, which simply end the loop.
    void Drain(AVCodecContext* codec, AVStream* stream)
    {
        while (avcodec_receive_packet(codec, packet) == 0) {
            // Writing the header may change a stream's time base. At 30 frames a second, picture 3
            // becomes 1536 if the muxer settled on 1/15360.
            av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
            packet->stream_index = stream->index;
            Check(av_interleaved_write_frame(format, packet), "write a packet");
        }
    }

    // A null frame tells the encoder that no more input follows, so Drain then gets what it still
    // held back.
    void Send(AVCodecContext* codec, AVStream* stream, AVFrame* frame)
    {
        Check(avcodec_send_frame(codec, frame), "encode");
        Drain(codec, stream);
    }

    ~State()
    {
        sws_freeContext(scaler);
        av_packet_free(&packet);
        av_frame_free(&picture);
        av_frame_free(&sound);
        avcodec_free_context(&video);
        avcodec_free_context(&audio);
        if (format && !(format->oformat->flags & AVFMT_NOFILE))
            avio_closep(&format->pb);
        avformat_free_context(format);
    }
};

VideoWriter::VideoWriter(const QString& path, QSize size, int framesPerSecond, bool withSound)
    : m(std::make_unique<State>())
{
    m->size = size;
    const QByteArray file = path.toUtf8();
    Check(avformat_alloc_output_context2(&m->format, nullptr, "mp4", file.constData()), "make the file");

    const AVCodec* h264 = avcodec_find_encoder_by_name("libx264");
    if (!h264)
        throw Error("No H.264 encoder");
    m->video = avcodec_alloc_context3(h264);
    m->video->width = size.width();
    m->video->height = size.height();
    m->video->pix_fmt = AV_PIX_FMT_YUV420P;
    m->video->time_base = {1, framesPerSecond};
    m->video->framerate = {framesPerSecond, 1};
    // A key frame every two seconds and no B-frames, so that seeking lands quickly on an exact frame.
    m->video->gop_size = framesPerSecond * 2;
    m->video->max_b_frames = 0;
    // MP4 keeps the codec's parameters in the file header. The flag must be set before the encoder
    // opens, and the parameters copied after, since opening produces them.
    m->video->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    av_opt_set(m->video->priv_data, "preset", "ultrafast", 0);
    av_opt_set(m->video->priv_data, "tune", "animation", 0);
    av_opt_set(m->video->priv_data, "crf", "26", 0);
    // x264 would otherwise add key frames at scene changes.
    av_opt_set(m->video->priv_data, "x264-params", "scenecut=0", 0);
    Check(avcodec_open2(m->video, h264, nullptr), "open the H.264 encoder");
    m->videoStream = avformat_new_stream(m->format, nullptr);
    avcodec_parameters_from_context(m->videoStream->codecpar, m->video);
    m->videoStream->time_base = m->video->time_base;

    if (withSound) {
        const AVCodec* aac = avcodec_find_encoder(AV_CODEC_ID_AAC);
        m->audio = avcodec_alloc_context3(aac);
        m->audio->sample_fmt = AV_SAMPLE_FMT_FLTP;
        m->audio->sample_rate = SampleRate;
        m->audio->bit_rate = 64'000;
        av_channel_layout_default(&m->audio->ch_layout, 1);
        m->audio->time_base = {1, SampleRate};
        m->audio->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        Check(avcodec_open2(m->audio, aac, nullptr), "open the AAC encoder");
        m->audioStream = avformat_new_stream(m->format, nullptr);
        avcodec_parameters_from_context(m->audioStream->codecpar, m->audio);
        m->audioStream->time_base = m->audio->time_base;
        m->sound = av_frame_alloc();
        m->sound->format = m->audio->sample_fmt;
        m->sound->nb_samples = m->audio->frame_size;
        m->sound->sample_rate = SampleRate;
        av_channel_layout_copy(&m->sound->ch_layout, &m->audio->ch_layout);
        Check(av_frame_get_buffer(m->sound, 0), "make a sound frame");
    }

    // The file is created only here, so a missing H.264 encoder leaves no empty file behind.
    Check(avio_open(&m->format->pb, file.constData(), AVIO_FLAG_WRITE), "open " + file);
    // The index goes first, so that a player can start before the whole file has arrived.
    AVDictionary* options = nullptr;
    av_dict_set(&options, "movflags", "+faststart", 0);
    Check(avformat_write_header(m->format, &options), "write the header");
    av_dict_free(&options);

    m->picture = av_frame_alloc();
    m->picture->format = AV_PIX_FMT_YUV420P;
    m->picture->width = size.width();
    m->picture->height = size.height();
    Check(av_frame_get_buffer(m->picture, 0), "make a picture frame");
    m->packet = av_packet_alloc();
}

VideoWriter::~VideoWriter()
{
    // Also skipped when Finish itself threw, because it sets the flag first.
    if (!m->finished)
        Guard([this] { Finish(); });
}

void VideoWriter::AddFrame(const QImage& picture)
{
    const QImage source = picture.convertToFormat(QImage::Format_RGB32);
    // Keeps the scaler while the source size stays the same and rebuilds it when the size changes.
    // BGRA is how RGB32's pixels lie in little-endian memory.
    m->scaler = sws_getCachedContext(m->scaler, source.width(), source.height(), AV_PIX_FMT_BGRA, m->size.width(),
                                     m->size.height(), AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr, nullptr, nullptr);
    // The encoder may still hold the last picture's buffer; this gives the frame one of its own
    // before it is overwritten.
    Check(av_frame_make_writable(m->picture), "write a picture");
    const uint8_t* planes[] = {source.constBits()};
    const int strides[] = {int(source.bytesPerLine())};
    sws_scale(m->scaler, planes, strides, 0, source.height(), m->picture->data, m->picture->linesize);
    m->picture->pts = m->frames++;
    m->Send(m->video, m->videoStream, m->picture);
}

void VideoWriter::AddSound(const std::vector<float>& samples)
{
    if (!m->audio)
        return;
    m->pending.insert(m->pending.end(), samples.begin(), samples.end());
    const size_t frameSize = size_t(m->audio->frame_size);
    size_t used = 0;
    // With a frame size of 1024, 2500 pending samples give two frames, at 0 and 1024, and 452
    // stay. Erasing once after the loop spares moving the remainder for each frame.
    for (; m->pending.size() - used >= frameSize; used += frameSize) {
        Check(av_frame_make_writable(m->sound), "write sound");
        std::copy_n(m->pending.begin() + qsizetype(used), frameSize, reinterpret_cast<float*>(m->sound->data[0]));
        m->sound->pts = m->samples;
        m->samples += qint64(frameSize);
        m->Send(m->audio, m->audioStream, m->sound);
    }
    m->pending.erase(m->pending.begin(), m->pending.begin() + qsizetype(used));
}

void VideoWriter::Finish()
{
    m->finished = true;
    m->Send(m->video, m->videoStream, nullptr);
    if (m->audio)
        m->Send(m->audio, m->audioStream, nullptr);
    // Needs the encoders flushed, as packets cannot follow the trailer. The index moves to the
    // front of the file here.
    Check(av_write_trailer(m->format), "finish the file");
}
