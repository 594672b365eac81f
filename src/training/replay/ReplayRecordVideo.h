#pragma once

#include "platform/devices/ClipRecorder.h"
#include "platform/engine/Behaviour.h"

#include <deque>

namespace Korvato {
class ReplayResults;
}
class ReplayCameraComponent;
class VideoManager;

/// Records the replay overlay and the course video's sound into one MP4 clip for each replay segment, and hands each
/// finished clip's path to its segment. The segment must outlive the StopRecording that hands it its path.
class ReplayRecordVideo : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int videoWidth MEMBER videoWidth)
    Q_PROPERTY(int videoHeight MEMBER videoHeight)

public:
    using Behaviour::Behaviour;
    /// A clip still being written is abandoned, not finished: whoever started it finishes it in time.
    ~ReplayRecordVideo() override;

    /// Ignored while a clip is being recorded: that segment then gets no clip.
    void StartRecording(Korvato::ReplayResults* replayResults);
    /// Waits until the file is written and gives its path to the oldest waiting segment. Ignored when idle.
    void StopRecording();
    /// Leaves the time until ResumeRecord out of the clip.
    void PuaseRecord();
    void ResumeRecord();

    bool IsRecording() const { return _recording; }

    int videoWidth = 1280;
    int videoHeight = 720;

protected:
    void Awake() override;
    /// Hands the clip a picture of the overlay whenever it takes its next one.
    void LateUpdate() override;

private:
    void OpenInputs();
    void CloseInputs();

    bool _recording = false;
    std::deque<Korvato::ReplayResults*> _replayResults;

    /// The course video, whose sound the clip takes.
    QPointer<VideoManager> _AudioListener;
    QPointer<ReplayCameraComponent> _camera;
    std::unique_ptr<ClipRecording> recorder;
    std::optional<ClipClock> clock;
    bool cameraInput = false;
    bool audioInput = false;
};
