/*
 * Completes the account layer's run with training's devices, hooks and layouts, once from the
 * constructor and again at each restart.
 */
#include "SteppedTraining.h"

#include "SteppedMotion.h"
#include "platform/devices/ClipRecorder.h"
#include "platform/devices/Gallery.h"
#include "platform/devices/VideoPlayer.h"
#include "training/TrainingHooks.h"
#include "training/TrainingLayouts.h"

SteppedTraining::SteppedTraining()
{
    // The fixtures below have started the run already, which this one completes; its test scene lacks the videos.
    AddTraining();
    // Virtual calls reach this class by now, so the new scene gets the VideoManager.
    LoadSceneWith({});
}

void SteppedTraining::StartRun(EngineOptions options)
{
    SteppedAccount::StartRun(std::move(options));
    AddTraining();
}

QString SteppedTraining::FrameworkParts() const
{
    return "UserDataConfigComponent {}\nVideoManager {}\n" + SteppedMotion::PoseParts;
}

void SteppedTraining::AddTraining()
{
    // Needs this test's own profile for the folder, which is why AddTraining is not static.
    Devices::Install<ClipRecorder, LinuxClipRecorder>(AppFolders::Below(profile.path()).cache + "/replays");
    Devices::Install<Gallery, LinuxGallery>();
    Devices::Install<VideoPlayback, MpvVideoPlayback>();
    InstallTrainingHooks();
    Assets::Instance().Add(TrainingLayouts());
}
