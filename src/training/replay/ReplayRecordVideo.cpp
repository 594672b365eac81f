#include "ReplayRecordVideo.h"

ReplayRecordVideo::~ReplayRecordVideo() = default;

void ReplayRecordVideo::StartRecording(Korvato::ReplayResults* replayResults)
{
    if (_recording)
        return;
    _recording = true;
    _replayResults.push_back(replayResults);
}

void ReplayRecordVideo::StopRecording()
{
    if (!_recording)
        return;
    _replayResults.pop_front();
    _recording = false;
}

void ReplayRecordVideo::PuaseRecord() {}

void ReplayRecordVideo::ResumeRecord() {}
