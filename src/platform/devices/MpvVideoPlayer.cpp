/*
 * Plays video through libmpv and hands out each picture as a QImage drawn in software. Requests go
 * to mpv asynchronously, while the fields here change at once and describe the state as asked for;
 * mpv's events later confirm or correct them. mpv wakes the object from its own threads, and
 * queued calls bring the work to the object's thread: ReadEvents for events, Render for pictures.
 * Since files can replace one another faster than mpv answers, each opening has a number, through
 * which mpv's reply names the playlist entry whose events count.
 */
#include "VideoPlayer.h"

#include "platform/engine/Log.h"

#include <QPointer>

#include <clocale>
#include <mpv/client.h>
#include <mpv/render.h>

namespace {

// These numbers are given to mpv with each observed property and come back with its changes, where
// Changed switches on them.
enum Observed : uint64_t { TimePos = 1, Duration, PauseFlag, PausedForCache, EofReached, Width, Height };

class MpvVideoPlayer final : public VideoPlayer {
public:
    MpvVideoPlayer()
    {
        // mpv refuses to start when numbers are not written the C way.
        std::setlocale(LC_NUMERIC, "C");
        m_handle = mpv_create();
        if (!m_handle)
            throw Error("The video player cannot be made");
        // Set before mpv_initialize, as some count only then. "vo" must be libmpv for the render
        // context below to get pictures. "keep-open" holds a file at its end and raises
        // eof-reached, on which Finished depends, and "idle" keeps mpv running while no file is
        // open.
        for (const auto& [name, value] :
             std::initializer_list<std::pair<const char*, const char*>>{{"vo", "libmpv"},
                                                                        {"ao", "pulse,null"},
                                                                        {"keep-open", "yes"},
                                                                        {"hr-seek", "yes"},
                                                                        {"video-timing-offset", "0"},
                                                                        {"ytdl", "no"},
                                                                        {"load-scripts", "no"},
                                                                        {"osc", "no"},
                                                                        {"sws-scaler", "fast-bilinear"},
                                                                        {"sws-fast", "yes"},
                                                                        {"sws-allow-zimg", "no"},
                                                                        {"terminal", "no"},
                                                                        {"idle", "yes"},
                                                                        {"audio-fallback-to-null", "yes"},
                                                                        // The pose detector needs its cores.
                                                                        {"vd-lavc-threads", "4"}})
            mpv_set_option_string(m_handle, name, value);
        if (mpv_initialize(m_handle) < 0)
            throw Error("The video player cannot start");
        // The format given here decides what the event's data points to, so it must match the
        // casts in Changed: double for the numbers, int for the flags.
        mpv_observe_property(m_handle, TimePos, "time-pos", MPV_FORMAT_DOUBLE);
        mpv_observe_property(m_handle, Duration, "duration", MPV_FORMAT_DOUBLE);
        mpv_observe_property(m_handle, PauseFlag, "pause", MPV_FORMAT_FLAG);
        mpv_observe_property(m_handle, PausedForCache, "paused-for-cache", MPV_FORMAT_FLAG);
        mpv_observe_property(m_handle, EofReached, "eof-reached", MPV_FORMAT_FLAG);
        mpv_observe_property(m_handle, Width, "dwidth", MPV_FORMAT_INT64);
        mpv_observe_property(m_handle, Height, "dheight", MPV_FORMAT_INT64);

        // The software renderer draws into memory that Render supplies, so no graphics context is
        // needed.
        mpv_render_param parameters[] = {{MPV_RENDER_PARAM_API_TYPE, const_cast<char*>(MPV_RENDER_API_TYPE_SW)},
                                         {MPV_RENDER_PARAM_INVALID, nullptr}};
        if (mpv_render_context_create(&m_render, m_handle, parameters) < 0)
            throw Error("The video player cannot draw");
        // Both callbacks come on mpv's threads; the work is done on ours.
        mpv_set_wakeup_callback(
            m_handle,
            [](void* self) {
                // mpv forbids calling its functions from within this callback, so it does no more
                // than queue the call.
                QMetaObject::invokeMethod(static_cast<MpvVideoPlayer*>(self), &MpvVideoPlayer::ReadEvents,
                                          Qt::QueuedConnection);
            },
            this);
        mpv_render_context_set_update_callback(
            m_render,
            [](void* self) {
                QMetaObject::invokeMethod(static_cast<MpvVideoPlayer*>(self), &MpvVideoPlayer::Render,
                                          Qt::QueuedConnection);
            },
            this);
    }

    ~MpvVideoPlayer() override
    {
        // The render context goes first, as mpv asks.
        mpv_render_context_set_update_callback(m_render, nullptr, nullptr);
        // The update callback is taken away first, so that none arrives for an object that is
        // going. mpv_terminate_destroy comes last, as it ends the player that the render context
        // belongs to.
        mpv_render_context_free(m_render);
        mpv_set_wakeup_callback(m_handle, nullptr, nullptr);
        mpv_terminate_destroy(m_handle);
    }

    void Open(const QString& url, bool autoPlay) override
    {
        // First, since it clears the flags, address and pending seek that belong to the file
        // before.
        ResetMedia();
        m_open = true;
        SetFlag("pause", !autoPlay);
        // Set along with the request, so that mpv's later report of the same value finds no change
        // and sends no second signal.
        m_paused = !autoPlay;
        // From here on, what mpv says of earlier files counts no more, though this one is sent only in a moment.
        ++m_loads;
        // No entry is known until the reply to this load, so until then no file's loading or
        // failure is taken for this one's.
        m_current = -1;
        // Loaded a moment later, so that a seek asked for at once becomes the start position.
        m_address = url.toUtf8();
        QMetaObject::invokeMethod(this, &MpvVideoPlayer::Load, Qt::QueuedConnection);
        emit StateChanged();
    }

    void Load()
    {
        // Two quick openings queue two calls: the first takes the newer address, and the second
        // finds none left. Stop clears the address too, which cancels a load not yet sent.
        if (m_address.isNull())
            return;
        const QByteArray address = std::exchange(m_address, {});
        // A seek to 12.5 before loading becomes "start=12.500". Otherwise "none" makes the file
        // begin at its beginning.
        const QByteArray options = m_pendingSeek ? "start=" + QByteArray::number(*m_pendingSeek, 'f', 3) : "start=none";
        const char* command[] = {"loadfile", address.constData(), "replace", options.constData(), nullptr};
        // The reply names the playlist entry of this load: only its events count, since mpv may replace a file
        // before it starts, and then tells nothing of it.
        mpv_command_async(m_handle, m_loads, command);
        // What mpv was told, so that a different seek asked for while the file loads can be
        // recognised. m_pendingSeek stays set meanwhile, and Time goes on reporting it.
        m_loadStart = m_pendingSeek;
    }

    void Play() override
    {
        if (!m_open)
            return;
        // At the end there is nothing left to play, so it starts over. Seek clears m_eof at once.
        if (m_eof)
            Seek(0);
        SetPaused(false);
    }

    void Pause() override
    {
        if (m_open)
            SetPaused(true);
    }

    void Stop() override
    {
        const char* command[] = {"stop", nullptr};
        // Number 0 marks replies that Handle passes over; openings count from 1.
        mpv_command_async(m_handle, 0, command);
        ResetMedia();
        emit StateChanged();
    }

    void Seek(double seconds) override
    {
        if (!m_open)
            return;
        // mpv cannot seek in a file it has not loaded, so the wish is kept. Of several, the last
        // one holds.
        if (!m_loaded) {
            m_pendingSeek = seconds;
            return;
        }
        const QByteArray to = QByteArray::number(seconds, 'f', 3);
        const char* command[] = {"seek", to.constData(), "absolute+exact", nullptr};
        mpv_command_async(m_handle, 0, command);
        // Reported at once. m_seeking then holds off mpv's older positions until playback
        // restarts, so the time does not jump back in between.
        m_time = seconds;
        m_eof = false;
        m_seeking = true;
    }

    void SetLoop(bool loop) override
    {
        const char* value = loop ? "inf" : "no";
        // For a string mpv expects a pointer to the char pointer, hence the address of `value`.
        mpv_set_property_async(m_handle, 0, "loop-file", MPV_FORMAT_STRING, &value);
    }

    double Time() const override { return m_pendingSeek.value_or(m_time); }
    double Length() const override { return m_length; }

    std::pair<double, double> SeekableRange() const override
    {
        // Empty, from 0 to 0, until the file is loaded and its length is known.
        return m_loaded && m_length > 0 ? std::pair{0.0, m_length} : std::pair{0.0, 0.0};
    }

    bool IsOpen() const override { return m_open; }
    bool IsPlaying() const override { return m_open && m_loaded && !m_paused && !m_stalled && !m_eof; }
    bool IsPaused() const override { return m_paused; }
    // A file that is still loading counts as buffering.
    bool IsBuffering() const override { return m_open && (m_stalled || !m_loaded); }
    QImage Frame() const override { return m_frame; }

private:
    void SetFlag(const char* name, bool value)
    {
        // mpv reads a flag as an int, so a bool's address would not do.
        int flag = value;
        mpv_set_property_async(m_handle, 0, name, MPV_FORMAT_FLAG, &flag);
    }

    /// Known at once, so that the flags do not lag behind what was asked.
    void SetPaused(bool paused)
    {
        SetFlag("pause", paused);
        // Signals only a real change, and only for a loaded file. For one still loading, Started
        // comes from Handle once it is there.
        if (std::exchange(m_paused, paused) != paused && m_loaded) {
            paused ? emit Paused() : emit Started();
            emit StateChanged();
        }
    }

    void ResetMedia()
    {
        m_frame = {};
        m_frameWaiting = false;
        // m_paused, m_loads and m_size are left alone. m_loads in particular must go on counting,
        // or a late reply could pass for the current one. No signal is sent here; that is up to
        // the callers.
        m_open = m_loaded = m_eof = m_stalled = m_firstFrame = m_seeking = false;
        m_address = {};
        m_loadStart.reset();
        m_time = m_length = 0;
        m_pendingSeek.reset();
    }

    void ReadEvents()
    {
        while (m_handle) {
            // A timeout of 0 returns at once. The loop runs until nothing is left, because one
            // wakeup may stand for several events. The event is valid only until the next call, so
            // Handle must not keep a pointer to it.
            mpv_event* event = mpv_wait_event(m_handle, 0);
            if (event->event_id == MPV_EVENT_NONE)
                break;
            Guard([&] { Handle(*event); });
        }
    }

    void Handle(const mpv_event& event)
    {
        switch (event.event_id) {
        case MPV_EVENT_COMMAND_REPLY:
            // Passes over seeks, stops and the replies to openings that a newer one has overtaken.
            if (event.reply_userdata == 0 || event.reply_userdata != uint64_t(m_loads) || !m_open)
                break;
            if (event.error < 0) {
                Fail(mpv_error_string(event.error));
                break;
            }
            m_current = EntryOf(static_cast<const mpv_event_command*>(event.data)->result);
            break;
        case MPV_EVENT_START_FILE:
            // Kept because the event that the file is loaded does not itself say which file it
            // means.
            m_started = static_cast<const mpv_event_start_file*>(event.data)->playlist_entry_id;
            break;
        case MPV_EVENT_FILE_LOADED:
            // Only the file of the latest opening counts; those it replaced are passed over.
            if (!m_open || m_current < 0 || m_started != m_current)
                break;
            // Must be set before the Seek below, which would otherwise only store the position as
            // pending again.
            m_loaded = true;
            // A seek asked for after the file was asked for, but before it came.
            if (m_pendingSeek && m_pendingSeek != m_loadStart) {
                // If the load was sent with 10 s and 25 s was asked for meanwhile, the two differ
                // and a real seek to 25 follows. If they are equal, the file already starts there,
                // and only the time is taken over.
                const double to = *std::exchange(m_pendingSeek, std::nullopt);
                Seek(to);
            } else if (m_pendingSeek) {
                m_time = *std::exchange(m_pendingSeek, std::nullopt);
                m_seeking = true;
            }
            if (!m_paused)
                emit Started();
            emit StateChanged();
            break;
        // mpv sends this when playback runs again after a load or a seek, so from here its
        // positions can be believed.
        case MPV_EVENT_PLAYBACK_RESTART: m_seeking = false; break;
        case MPV_EVENT_END_FILE: {
            const auto* end = static_cast<const mpv_event_end_file*>(event.data);
            // Other reasons, such as being stopped or replaced, are no failure, and neither is an
            // error of an entry that is no longer the current one.
            if (end->reason == MPV_END_FILE_REASON_ERROR && m_open && m_current >= 0
                && end->playlist_entry_id == m_current)
                Fail(mpv_error_string(end->error));
            break;
        }
        case MPV_EVENT_PROPERTY_CHANGE:
            Changed(event.reply_userdata, *static_cast<mpv_event_property*>(event.data));
            break;
        default: break;
        }
    }

    void Fail(const QString& reason)
    {
        // Before the signals, so that whoever hears them finds the player closed already and may
        // open another file from there.
        ResetMedia();
        Log::Warning("The video cannot be played: " + reason);
        emit StateChanged();
        emit Failed(reason);
    }

    /// The playlist entry that a reply to "loadfile" names; -1 when it names none.
    static int64_t EntryOf(const mpv_node& result)
    {
        if (result.format != MPV_FORMAT_NODE_MAP || !result.u.list)
            return -1;
        for (int i = 0; i < result.u.list->num; ++i) {
            const mpv_node& value = result.u.list->values[i];
            if (qstrcmp(result.u.list->keys[i], "playlist_entry_id") == 0 && value.format == MPV_FORMAT_INT64)
                return value.u.int64;
        }
        return -1;
    }

    void Changed(uint64_t which, const mpv_event_property& property)
    {
        // mpv sends no value when a property is not available, for instance with no file open.
        // That reads as false or 0.
        const bool has = property.format != MPV_FORMAT_NONE && property.data;
        const auto flag = [&] { return has && *static_cast<int*>(property.data) != 0; };
        const auto number = [&] { return has ? *static_cast<double*>(property.data) : 0.0; };
        switch (which) {
        case TimePos:
            // Until a seek has landed, the position is where it goes.
            if (has && m_loaded && !m_seeking)
                m_time = number();
            return;
        case Duration: m_length = number(); break;
        case PauseFlag: {
            const bool paused = flag();
            // Usually the echo of SetPaused, which has already sent the signals.
            if (paused == m_paused)
                return;
            m_paused = paused;
            if (m_loaded)
                paused ? emit Paused() : emit Started();
            break;
        }
        case PausedForCache: m_stalled = flag(); break;
        case EofReached: {
            // Counts only for a loaded file, so an end reported while the next one loads is not
            // taken for its end.
            const bool eof = flag() && m_loaded;
            if (eof == m_eof)
                return;
            m_eof = eof;
            if (eof) {
                // The last reported position may lie a little short of the length. Finished comes
                // after StateChanged, when the state is already up to date.
                m_time = m_length;
                emit StateChanged();
                emit Finished();
                return;
            }
            break;
        }
        case Width:
        case Height:
            // Draws only if a frame was held back for want of a size; otherwise the next frame
            // picks up the new size itself.
            if (m_frameWaiting)
                Render();
            return;
        default: return;
        }
        emit StateChanged();
    }

    void Render()
    {
        // Asking clears mpv's note of a new frame, so it is remembered here until the frame can be
        // drawn.
        if (mpv_render_context_update(m_render) & MPV_RENDER_UPDATE_FRAME)
            m_frameWaiting = true;
        if (!m_frameWaiting || !m_open)
            return;
        // The size may come after the first frame: that frame is drawn once the size is known.
        for (auto [name, side] : {std::pair{"dwidth", &QSize::setWidth}, std::pair{"dheight", &QSize::setHeight}}) {
            // If mpv does not know a side yet, the value from before stays.
            int64_t value = 0;
            if (mpv_get_property(m_handle, name, MPV_FORMAT_INT64, &value) >= 0)
                (m_size.*side)(int(value));
        }
        if (m_size.isEmpty())
            return;
        m_frameWaiting = false;
        // The buffer is kept from frame to frame and made anew only when the size changes. Its
        // 32-bit pixels match "bgr0" below on a little-endian machine.
        if (m_buffer.size() != m_size)
            m_buffer = QImage(m_size, QImage::Format_RGB32);
        int size[2] = {m_size.width(), m_size.height()};
        size_t stride = size_t(m_buffer.bytesPerLine());
        mpv_render_param parameters[] = {{MPV_RENDER_PARAM_SW_SIZE, size},
                                         {MPV_RENDER_PARAM_SW_FORMAT, const_cast<char*>("bgr0")},
                                         {MPV_RENDER_PARAM_SW_STRIDE, &stride},
                                         {MPV_RENDER_PARAM_SW_POINTER, m_buffer.bits()},
                                         {MPV_RENDER_PARAM_INVALID, nullptr}};
        if (mpv_render_context_render(m_render, parameters) < 0)
            return;
        // A copy, so that the picture handed out never changes under its reader.
        m_frame = m_buffer.copy();
        emit FrameChanged();
        // Once per opening, as ResetMedia clears the flag. The frame is already in place when the
        // signal goes out.
        if (!std::exchange(m_firstFrame, true))
            emit FirstFrameReady();
    }

    mpv_handle* m_handle = nullptr;
    mpv_render_context* m_render = nullptr;
    bool m_frameWaiting = false;
    bool m_open = false, m_loaded = false, m_paused = true, m_stalled = false, m_eof = false, m_firstFrame = false;
    /// The openings so far: the reply to a load carries the number of its opening.
    int m_loads = 0;
    /// The playlist entry of the latest load, once mpv has named it, and the one that started last.
    int64_t m_current = -1, m_started = -1;
    double m_time = 0, m_length = 0;
    // A position asked for before the file was loaded, and m_loadStart the one that went out with
    // the load. Empty means from the beginning.
    std::optional<double> m_pendingSeek;
    std::optional<double> m_loadStart;
    // From a seek until playback restarts; meanwhile m_time holds the target.
    bool m_seeking = false;
    QByteArray m_address;
    QSize m_size;
    // mpv draws into m_buffer; m_frame is the finished picture that Frame returns.
    QImage m_buffer, m_frame;
};

} // namespace

std::unique_ptr<VideoPlayer> MpvVideoPlayback::CreatePlayer()
{
    // Throws when mpv cannot be made, started or set up for drawing, so the caller never gets a
    // half-made player.
    return std::make_unique<MpvVideoPlayer>();
}
