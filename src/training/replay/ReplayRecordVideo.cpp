/*
 * Turns the replay overlay and the course video's sound into one clip per segment: StartRecording
 * opens a recorder and a clock, LateUpdate feeds in pictures and StopRecording finishes the file.
 * Both inputs are stamped with the same ClipClock, which stands still during a pause, so picture
 * and sound stay together. OpenInputs and CloseInputs bracket each running stretch and need the
 * recorder and the clock to exist.
 */
#include "ReplayRecordVideo.h"

#include "ReplayCameraComponent.h"
#include "platform/engine/FrameLoop.h"
#include "shell/GameEntry.h"
#include "training/scoring/SegmentResults.h"
#include "training/video/VideoManager.h"

#include <QFile>

ReplayRecordVideo::~ReplayRecordVideo()
{
    if (_recording && _camera)
        _camera->StopReplay();
}

void ReplayRecordVideo::Awake()
{
    _AudioListener = GameEntry::Video.get();
    _camera = GameEntry::ReplayCamera.get();
}

void ReplayRecordVideo::StartRecording(Korvato::ReplayResults* replayResults)
{
    if (_recording)
        return;
    // Taken again for a recorder made before its scene's services were known.
    if (!_camera)
        _camera = GameEntry::ReplayCamera.operator->();
    if (!_AudioListener)
        _AudioListener = GameEntry::Video.get();

    recorder = Devices::Get<ClipRecorder>().Start({.size = {videoWidth, videoHeight}});
    clock.emplace([] { return FrameLoop::Instance().RealTime(); });
    _recording = true;
    _camera->StartReplay();
    _replayResults.push_back(replayResults);
    OpenInputs();
}

void ReplayRecordVideo::StopRecording()
{
    if (!_recording)
        return;
    if (_camera)
        _camera->StopReplay();
    CloseInputs();
    const std::optional<QString> path = recorder->Finish(clock->Now());
    // StartRecording refuses a second clip while one runs, so the queue holds at most one segment
    // here. It may be null: the clip is then recorded all the same and its file removed below.
    Korvato::ReplayResults* const segment = _replayResults.empty() ? nullptr : _replayResults.front();
    if (!_replayResults.empty())
        _replayResults.pop_front();
    if (segment)
        segment->RecordVideoPath = path.value_or(QString());
    else if (path)
        QFile::remove(*path); // Nobody would ever show or delete it.
    recorder.reset();
    clock.reset();
    _recording = false;
}

void ReplayRecordVideo::PuaseRecord()
{
    if (!_recording || clock->IsPaused())
        return;
    // The sound ends at the clip time reached before the pause; ResumeRecord starts a new one from
    // wherever the player stands then.
    CloseInputs();
    clock->Pause();
}

void ReplayRecordVideo::ResumeRecord()
{
    if (!_recording || !clock->IsPaused())
        return;
    clock->Resume();
    OpenInputs();
}

void ReplayRecordVideo::OpenInputs()
{
    cameraInput = true;
    // The sound of the course from where it plays now; decoding it is the recording's own work.
    const QString url = _AudioListener ? _AudioListener->url() : QString();
    // Remembered so that CloseInputs ends a sound only if one was started; a player without a URL
    // gives a silent clip.
    audioInput = !url.isEmpty();
    if (audioInput) {
        const auto position =
            std::chrono::duration_cast<Duration>(std::chrono::duration<double>(_AudioListener->time()));
        recorder->StartSound(Devices::Get<ClipRecorder>().SoundOf(url, position), clock->Now());
    }
}

void ReplayRecordVideo::CloseInputs()
{
    if (audioInput)
        recorder->EndSound(clock->Now());
    audioInput = false;
    cameraInput = false;
}

void ReplayRecordVideo::LateUpdate()
{
    if (!_recording || !cameraInput || !_camera)
        return;
    // Read once, so that the test and the picture's time stamp agree.
    const Duration now = clock->Now();
    // Only what the picture shows is taken here; the clip's thread paints it.
    if (now >= recorder->NextPictureAt())
        recorder->AddPicture([picture = _camera->Picture({videoWidth, videoHeight})] { return picture.Paint(); }, now);
}
