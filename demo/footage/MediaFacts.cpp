/*
 * Measures a media file by walking through its packets without decoding them. The stream headers
 * give size, rates and channels; the packet loop then adds up bytes, finds the end times and notes
 * the key frames, and the bit rates follow from those sums. A missing stream has a negative index,
 * which no packet matches, so its values stay zero.
 */
#include "MediaFacts.h"

#include "platform/engine/Log.h"

#include <QFile>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

MediaFacts MediaFacts::Of(const QString& path)
{
    AVFormatContext* file = nullptr;
    if (avformat_open_input(&file, "file:" + QFile::encodeName(path), nullptr, nullptr) < 0)
        throw Error("Cannot open " + path);
    // Closes the file on every way out from here, including the throw below.
    const std::unique_ptr<AVFormatContext*, void (*)(AVFormatContext**)> closing(&file, avformat_close_input);
    if (avformat_find_stream_info(file, nullptr) < 0)
        throw Error("Cannot read " + path);

    MediaFacts facts;
    const int video = av_find_best_stream(file, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    const int audio = av_find_best_stream(file, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    if (video >= 0) {
        const AVCodecParameters& picture = *file->streams[video]->codecpar;
        facts.size = {picture.width, picture.height};
        facts.framesPerSecond = av_q2d(file->streams[video]->avg_frame_rate);
        // This is the decoder's reordering delay in frames, not a count of the B-frames in the
        // file.
        facts.bFrames = picture.video_delay;
    }
    if (audio >= 0) {
        const AVCodecParameters& sound = *file->streams[audio]->codecpar;
        facts.hasSound = true;
        facts.sampleRate = sound.sample_rate;
        facts.channels = sound.ch_layout.nb_channels;
    }

    int64_t videoBytes = 0;
    int64_t audioBytes = 0;
    double videoEnd = 0;
    double audioEnd = 0;
    AVPacket* packet = av_packet_alloc();
    while (av_read_frame(file, packet) >= 0) {
        const AVStream& stream = *file->streams[packet->stream_index];
        const double start = double(packet->pts) * av_q2d(stream.time_base);
        const double end = double(packet->pts + packet->duration) * av_q2d(stream.time_base);
        if (packet->stream_index == video) {
            ++facts.frames;
            videoBytes += packet->size;
            // Packets come in decoding order, so with B-frames the last one read need not be the
            // last one shown.
            videoEnd = std::max(videoEnd, end);
            if (packet->flags & AV_PKT_FLAG_KEY)
                facts.keyFrameSeconds.push_back(start);
        } else if (packet->stream_index == audio) {
            audioBytes += packet->size;
            audioEnd = std::max(audioEnd, end);
        }
        av_packet_unref(packet);
    }
    av_packet_free(&packet);
    facts.videoSeconds = videoEnd;
    facts.soundSeconds = audioEnd;
    // The container's duration is in microseconds; when it is unknown, the stream that ends later
    // decides.
    facts.seconds =
        file->duration == AV_NOPTS_VALUE ? std::max(videoEnd, audioEnd) : double(file->duration) / AV_TIME_BASE;
    // For example, 1,000,000 bytes that end at 8 seconds give 1,000,000 bits a second. An absent
    // stream ends at 0 and must not divide.
    facts.videoBitRate = videoEnd > 0 ? double(videoBytes) * 8 / videoEnd : 0;
    facts.audioBitRate = audioEnd > 0 ? double(audioBytes) * 8 / audioEnd : 0;
    return facts;
}
