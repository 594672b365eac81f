/*
 * Checks that pose tracking starts again after the main scene has been left and loaded anew. The
 * fixture puts in a simulated camera that shows a person and signs in against a test backend. The
 * test then asks for poses in each main scene and counts the events that carry a picture.
 */
#include "account/login/LoginCtrl.h"
#include "demo/camera/SimulatedCamera.h"
#include "motion/capture/PoseControlComponent.h"
#include "motion/capture/PoseEvents.h"
#include "platform/engine/FrameLoop.h"
#include "platform/framework/EventComponent.h"
#include "tests/support/SteppedApp.h"
#include "tests/support/TestBackend.h"

namespace {

/// The app's own scenes, with a signed-in user: poses come again after Main, Login and Main.
class PosesAcrossScenes : public SteppedApp {
protected:
    PosesAcrossScenes()
    {
        settings.KorvatoWebApiAddrSetting.Addrs = {{.ServeAddress = backend.HttpAddress()}};
        Restart();
        Devices::Install<Camera, SimulatedCamera>();
        static_cast<SimulatedCamera&>(Devices::Get<Camera>()).SetMode({"pose", "t-pose"});
        bool signedIn = false;
        // The callback writes to a local variable, so the constructor waits for it before
        // returning.
        LoginCtrl::Login("1234", UserLoginData{.phoneNumber = "10000000000", .phoneArea = "86"},
                         [&signedIn] { signedIn = true; });
        EXPECT_TRUE(StepUntil([&] { return signedIn; }));
    }

    /// Whether a person is seen within a few seconds of asking.
    bool SeesThePerformer()
    {
        int seen = 0;
        QObject owner;
        GameEntry::Event->Subscribe<OnCatchPoseEvent>(
            &owner, [&seen](const OnCatchPoseEvent& event) { seen += event.PhotoSSI != nullptr; });
        GameEntry::PoseControl->Init(false);
        // Each step asks for a pose at the current game time. Three events with a picture are
        // needed, so a single one is not enough.
        return StepUntil([&] {
            GameEntry::PoseControl->GetPose(ToSeconds(FrameLoop::Instance().GameTime()));
            return seen >= 3;
        });
    }

    const TestBackend backend;
};

TEST_F(PosesAcrossScenes, AreStillTrackedAfterMainLoginMain)
{
    LoadScene("Main");
    EXPECT_TRUE(SeesThePerformer());
    LoadScene("Login");
    LoadScene("Main");
    EXPECT_TRUE(SeesThePerformer());
}

} // namespace
