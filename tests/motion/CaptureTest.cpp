/*
 * Drives the camera path with a simulated camera: pose control opens it, the screen controller
 * fits its pictures, and a pool lends out the frames that carry them. The camera's count of
 * playing devices shows whether one was left on. Opening a camera and handing over a frame both
 * take effect over later frames, so the tests step the engine before they look at the result.
 */
#include "demo/camera/SimulatedCamera.h"
#include "motion/capture/PoseControlComponent.h"
#include "motion/previews/CameraPreviews.h"
#include "platform/engine/SceneObjects.h"
#include "tests/support/SteppedMotion.h"

namespace {

// Installs the simulated camera in the constructor; the cast in Cameras() relies on that.
// Controller() and Pool() look their objects up on each call, so they hold no pointer from an
// earlier state.
class Capture : public SteppedMotion {
protected:
    Capture() { Devices::Install<Camera, SimulatedCamera>(); }

    static SimulatedCamera& Cameras() { return static_cast<SimulatedCamera&>(Devices::Get<Camera>()); }
    static WebCamScreenController& Controller() { return *GameEntry::PoseControl->camScreenController; }
    static TextureFramePool& Pool() { return *Controller().FramePool(); }

    /// Requests a frame, and the frames until the pool hands it over.
    TextureFrame* Request()
    {
        // The fill does nothing, since only the lending matters here. When all frames are out, the
        // request is still waiting after the step and the result is null.
        const auto request = Pool().RequestNextTextureFrame([](TextureFrame&) {});
        Frames();
        return request->textureFrame;
    }
};

TEST_F(Capture, ACameraStillStartingIsStoppedWhenClosed)
{
    // Far more than the frames stepped below, so the camera is still starting when it is closed:
    // the device already counts as on while the controller does not yet play.
    Cameras().startFrames = 1000;
    GameEntry::PoseControl->Init(false);
    Frames(3);
    EXPECT_EQ(Cameras().playing, 1);
    EXPECT_FALSE(Controller().isPlaying());
    GameEntry::PoseControl->CloseCamera();
    EXPECT_EQ(Cameras().playing, 0);

    GameEntry::PoseControl->Init(false);
    GameEntry::PoseControl->Init(false);
    EXPECT_EQ(Cameras().playing, 1) << "a second Init reopens, and leaves one camera on";
}

TEST_F(Capture, APictureOfAnotherSizeIsFittedWhole)
{
    Cameras().deliveredSize = {1280, 720};
    Cameras().SetMode({"pose", "t-pose"});
    GameEntry::PoseControl->Init(false);
    ASSERT_TRUE(StepUntil([] { return Controller().isPlaying(); }));
    EXPECT_EQ(Controller().outputTexture.size(), QSize(1280, 720));
    EXPECT_EQ(Pool().Dimension(), QSize(640, 480)) << "frames keep the requested size";

    const auto request = Controller().RequestNextFrame();
    Frames();
    const QImage& frame = request->textureFrame->texture;
    // 1280 by 720 shrinks to 640 by 360: black bands of 60 rows above and below, and the room between.
    EXPECT_EQ(frame.pixelColor(320, 30), QColor(Qt::black));
    // Rows 30 and 450 are the middles of the two bands, rows 0 to 59 and 420 to 479. The pixel
    // near the left edge at mid height shows that the picture spans the full width.
    EXPECT_EQ(frame.pixelColor(320, 450), QColor(Qt::black));
    EXPECT_NE(frame.pixelColor(5, 240), QColor(Qt::black));
}

TEST_F(Capture, ThePoolReusesItsFramesAndWaitsWhenAllAreOut)
{
    Pool().SetDimension(64, 48);
    std::vector<TextureFrame*> out;
    for (int i = 0; i < TextureFramePool::poolSize; ++i)
        out.push_back(Request());
    EXPECT_EQ(Pool().frameCount(), 10);
    EXPECT_FALSE(Request()) << "the eleventh waits";

    out[3]->Release();
    Frames();
    EXPECT_EQ(Pool().frameCount(), 10);
    // A release with an unknown id is ignored, so the count must not change.
    Pool().OnTextureFrameRelease(12345678, 0); // not the pool's
    EXPECT_EQ(Pool().frameCount(), 10);

    // A new size makes the frames stale: they are dropped as they come back, and new ones are made.
    Pool().SetDimension(128, 96);
    for (int i : {0, 1, 2})
        out[std::size_t(i)]->Release();
    // The three stale frames leave the count, 10 - 3 = 7, which is below the limit again and lets
    // the next request make a frame of the new size.
    EXPECT_EQ(Pool().frameCount(), 7);
    TextureFrame* const fresh = Request();
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->width, 128);
}

TEST_F(Capture, AFillThatFailsGivesItsFrameBack)
{
    Pool().SetDimension(64, 48);
    const LogCapture log;
    // Twice the pool's size: if each failure lost its frame, the pool would run dry halfway
    // through. Stepping after each request brings the frame back before the next one, so a single
    // frame serves all 20.
    for (int i = 0; i < 2 * TextureFramePool::poolSize; ++i) {
        Pool().RequestNextTextureFrame([](TextureFrame&) { throw Error("no picture"); });
        Frames();
    }
    EXPECT_TRUE(log.Contains("no picture"));
    EXPECT_EQ(Pool().frameCount(), 1) << "one frame, back in the pool";
    EXPECT_TRUE(Request()) << "and the next request gets it";
}

TEST_F(Capture, ChangingToAnotherCameraNeedsOne)
{
    Cameras().devices = {SimulatedCamera::Back};
    LoadSceneWith("Item { objectName: \"Own\"; PoseWebCamTexture {} }");
    auto* const camera = GetComponent<PoseWebCamTexture>(FindObject("Own"));
    // Optional, to tell a callback that has not come yet from one that reports failure.
    std::optional<bool> opened;
    camera->OpenCamera([&](bool success) { opened = success; });
    ASSERT_TRUE(StepUntil([&] { return opened.has_value(); }));
    EXPECT_TRUE(*opened);
    EXPECT_EQ(Engine::Instance().Settings().GetInt("CameraIndex", -1), -1) << "no front camera to remember";

    camera->ChangeCamera();
    EXPECT_TRUE(camera->isPlaying()) << "the only camera stays on";

    Cameras().devices = {SimulatedCamera::Back, SimulatedCamera::Front};
    camera->ChangeCamera();
    Frames(2);
    // Two cameras are present but one plays, so the switch has stopped the old one.
    EXPECT_EQ(Cameras().playing, 1);
    EXPECT_EQ(PoseWebCamTexture::GetSettingOrFrontCameraIndex(Cameras().devices), 1);
    // Index 7 is outside the list of two, so the front camera's index, 1, is returned and also
    // written over the stored setting.
    Engine::Instance().Settings().SetInt("CameraIndex", 7);
    EXPECT_EQ(PoseWebCamTexture::GetSettingOrFrontCameraIndex(Cameras().devices), 1);
    EXPECT_EQ(Engine::Instance().Settings().GetInt("CameraIndex"), 1);
}

TEST_F(Capture, WithoutAFrontCameraTheFirstIsUsed)
{
    EXPECT_EQ(PoseControlComponent::GetFrontCameraIndex({SimulatedCamera::Back, SimulatedCamera::Front}),
              SimulatedCamera::Front);
    EXPECT_EQ(PoseControlComponent::GetFrontCameraIndex({SimulatedCamera::Back}), SimulatedCamera::Back);
    // With no devices there is no camera to fall back on, and the result is empty.
    EXPECT_FALSE(PoseControlComponent::GetFrontCameraIndex({}));
}

} // namespace
