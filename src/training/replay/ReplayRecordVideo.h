#pragma once

#include "platform/engine/Behaviour.h"

#include <deque>

namespace Korvato {
class ReplayResults;
}

/// Records the replay overlay and the app's sound into one MP4 clip for each replay segment, and hands each finished
/// clip's path to its segment.
class ReplayRecordVideo : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int videoWidth MEMBER videoWidth)
    Q_PROPERTY(int videoHeight MEMBER videoHeight)

public:
    using Behaviour::Behaviour;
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

private:
    bool _recording = false;
    std::deque<Korvato::ReplayResults*> _replayResults;
};
