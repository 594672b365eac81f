/*
 * Decodes the best video stream of a file into upright RGBA images with FFmpeg. The constructor
 * opens file and codec and throws if a step fails. Each call of Next then lets Decode pull packets
 * until a frame is complete, and Convert turns that frame into an image with the right colors and
 * rotation. Both work on the one packet, frame and scaler that Decoder owns and reuses.
 */
#include "VideoReader.h"

#include "platform/engine/Log.h"

#include <QFile>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/display.h>
#include <libswscale/swscale.h>
}

namespace {

template <typename T, void (*Free)(T**)>
struct Deleter {
    // FFmpeg's free functions take the address of a pointer in order to null it; here that is only
    // the local copy.
    void operator()(T* object) const { Free(&object); }
};

template <typename T, void (*Free)(T**)>
using Owned = std::unique_ptr<T, Deleter<T, Free>>;

} // namespace

// Members are destroyed from the last to the first, so the codec goes before the file. The stream
// belongs to the file and is not freed on its own.
struct VideoReader::Decoder {
    bool Decode();
    QImage Convert();

    Owned<AVFormatContext, avformat_close_input> file;
    Owned<AVCodecContext, avcodec_free_context> codec;
    Owned<AVPacket, av_packet_free> packet{av_packet_alloc()};
    Owned<AVFrame, av_frame_free> frame{av_frame_alloc()};
    std::unique_ptr<SwsContext, void (*)(SwsContext*)> scaler{nullptr, sws_freeContext};
    AVStream* stream = nullptr;
};

bool VideoReader::Decoder::Decode()
{
    for (;;) {
        // EAGAIN means that the decoder needs more input. Any other failure, the end included,
        // counts as no more frames.
        if (const int result = avcodec_receive_frame(codec.get(), frame.get()); result != AVERROR(EAGAIN))
            return result == 0;
        // At the end of the file the null packet makes the decoder hand out the frames it still
        // holds back.
        if (av_read_frame(file.get(), packet.get()) < 0)
            avcodec_send_packet(codec.get(), nullptr);
        else if (packet->stream_index == stream->index)
            avcodec_send_packet(codec.get(), packet.get());
        av_packet_unref(packet.get());
    }
}

QImage VideoReader::Decoder::Convert()
{
    const int width = frame->width;
    const int height = frame->height;
    // The call returns the old scaler if it still fits, or frees it and makes a new one. The
    // pointer is released first so that it is not freed twice.
    scaler.reset(sws_getCachedContext(scaler.release(), width, height, AVPixelFormat(frame->format), width, height,
                                      AV_PIX_FMT_RGBA, SWS_BICUBIC, nullptr, nullptr, nullptr));
    if (!scaler)
        throw Error("The video has an unknown pixel format");
    const int* const matrix = sws_getCoefficients(frame->colorspace);
    // The output uses the full range from 0 to 255; 1 << 16 is 1.0 in fixed point, which leaves
    // contrast and saturation unchanged.
    sws_setColorspaceDetails(scaler.get(), matrix, frame->color_range == AVCOL_RANGE_JPEG, matrix, 1, 0, 1 << 16,
                             1 << 16);

    // The converter writes whole blocks of pixels, so rows need room to spare.
    QImage padded(FFALIGN(width, 16), height + 1, QImage::Format_RGBA8888);
    uchar* const planes[4] = {padded.bits()};
    const int strides[4] = {int(padded.bytesPerLine())};
    sws_scale(scaler.get(), frame->data, frame->linesize, 0, height, planes, strides);

    const auto* display =
        reinterpret_cast<const qint32*>(av_stream_get_side_data(stream, AV_PKT_DATA_DISPLAYMATRIX, nullptr));
    // FFmpeg counts degrees counterclockwise and Qt clockwise, hence the minus: -90 becomes one
    // quarter turn clockwise. A matrix without a valid rotation gives NaN and is treated as
    // upright.
    const double quarterTurns = display ? std::round(-av_display_rotation_get(display) / 90) : 0;
    return padded.copy(0, 0, width, height)
        .transformed(QTransform().rotate(std::isnan(quarterTurns) ? 0 : quarterTurns * 90));
}

VideoReader::VideoReader(const QString& path)
    : m_decoder(std::make_unique<Decoder>())
{
    const auto check = [&](int result) {
        if (result < 0)
            throw Error("Cannot read pictures from " + path);
        return result;
    };
    av_log_set_level(AV_LOG_ERROR);
    AVFormatContext* file = nullptr;
    check(avformat_open_input(&file, "file:" + QFile::encodeName(path), nullptr, nullptr));
    // Owned from here on, so the checks that follow can throw without leaking the file.
    m_decoder->file.reset(file);
    check(avformat_find_stream_info(file, nullptr));

    const AVCodec* codec = nullptr;
    m_decoder->stream = file->streams[check(av_find_best_stream(file, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0))];
    m_decoder->codec.reset(avcodec_alloc_context3(codec));
    check(avcodec_parameters_to_context(m_decoder->codec.get(), m_decoder->stream->codecpar));
    check(avcodec_open2(m_decoder->codec.get(), codec, nullptr));
}

// Defined here because the unique_ptr needs the complete Decoder to delete it.
VideoReader::~VideoReader() = default;

double VideoReader::FramesPerSecond() const
{
    const AVRational rate = av_guess_frame_rate(m_decoder->file.get(), m_decoder->stream, nullptr);
    return rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 30;
}

QImage VideoReader::Next()
{
    return m_decoder->Decode() ? m_decoder->Convert() : QImage();
}
