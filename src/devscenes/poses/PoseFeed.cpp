/*
 * Asks for a pose every frame and passes on what comes back: Update calls GetPose, and the answer
 * reaches OnCatchPose through the event subscription, which raises OnPose.
 */
#include "PoseFeed.h"

#include "motion/capture/PoseControlComponent.h"
#include "motion/capture/PoseEvents.h"
#include "platform/devices/Camera.h"
#include "platform/engine/FrameLoop.h"
#include "platform/framework/EventComponent.h"
#include "shell/GameEntry.h"

void PoseFeed::Start()
{
    setCameraPresent(Camera::Connected());
    GameEntry::Event->Subscribe<OnCatchPoseEvent>(this, &PoseFeed::OnCatchPose);
    GameEntry::PoseControl->Init(false);
}

void PoseFeed::Update()
{
    const bool present = Camera::Connected();
    // Must be tested before setCameraPresent stores the new value, or a returning camera would not
    // be noticed.
    if (present && !cameraPresent())
        GameEntry::PoseControl->Init(false);
    setCameraPresent(present);
    if (!present)
        setPersonSeen(false);
    GameEntry::PoseControl->GetPose(ToSeconds(FrameLoop::Instance().GameTime()));
}

void PoseFeed::OnCatchPose(const OnCatchPoseEvent& event)
{
    setPersonSeen(event.PhotoSSI != nullptr);
    OnPose.Raise(event.PhotoSSI);
}
