/*
 * Runs pose detection on demand against a simulated camera that draws a named pose. One test
 * starts the camera, initialises the graph and asks it for the landmarks of the current picture;
 * the other lets a scene's skeleton follow the detected pose and then unloads the scene. The
 * camera is installed before a scene loads, and its mode is set first so that the pictures show
 * the wanted pose.
 */
#include "demo/camera/SimulatedCamera.h"
#include "motion/ondemand/MediapipePoseGraph.h"
#include "motion/skeleton3d/PointValueManager.h"
#include "platform/engine/SceneObjects.h"
#include "tests/support/SteppedMotion.h"

using namespace Korvato;

namespace {

class OnDemand : public SteppedMotion {
protected:
    OnDemand() { Devices::Install<Camera, SimulatedCamera>(); }

    // The cast is valid only because the constructor has installed a SimulatedCamera as the camera
    // device.
    static SimulatedCamera& Cameras() { return static_cast<SimulatedCamera&>(Devices::Get<Camera>()); }
};

TEST_F(OnDemand, APoseAtOnceForOnePicture)
{
    Cameras().SetMode({"pose", "star"});
    LoadSceneWith(R"(
        Item {
            objectName: "Graph"
            PoseTrackingGraph { cpuConfig: ":/detector/pose_tracking_cpu.json" }
            MediapipePoseGraph {}
            KorvatoWebCamTextureUI {}
        })");
    auto* const graph = GetComponent<MediapipePoseGraph>(FindObject("Graph"));
    auto* const webCam = GetComponent<KorvatoWebCamTextureUI>(FindObject("Graph"));
    std::optional<bool> started;
    // Starting the camera is a coroutine that reports through the callback, so frames must be
    // stepped until the optional holds an answer, be it success or failure.
    webCam->StartCoroutine(webCam->StartWebCamFrontFacing([&](bool success) { started = success; }));
    ASSERT_TRUE(StepUntil([&] { return started.has_value(); }));
    ASSERT_TRUE(*started);
    webCam->SwitchWebCam();
    EXPECT_EQ(Cameras().playing, 1) << "with one camera there is nothing to switch to";

    EXPECT_FALSE(graph->GetPoseValue(webCam->webCamTexture())) << "before Init";
    graph->Init();
    // A second Init must leave the graph running.
    graph->Init();
    ASSERT_TRUE(graph->IsRuning());
    EXPECT_FALSE(graph->GetPoseValue(nullptr));
    // This result is discarded; only the next request has to deliver a pose.
    graph->GetPoseValue(webCam->webCamTexture());
    const PoseTrackingValuePtr value = graph->GetPoseValue(webCam->webCamTexture());
    ASSERT_TRUE(value);
    EXPECT_EQ(value->PoseLandmarkList.size(), 33u);

    KorvatoTextureFramePool* const pool = KorvatoTextureFramePool::Instance();
    EXPECT_EQ(pool->GetTextureWidth(), 640);
    pool->SetDimension(1280, 720);
    EXPECT_EQ(pool->GetTextureWidth(), 640) << "fixed by the first use";
    // Several requests have been served by a single pooled frame, which works only if each request
    // hands its frame back.
    EXPECT_EQ(pool->frameCount(), 1) << "each frame came back";
}

TEST_F(OnDemand, TheGameSkeletonFollowsThePoseAndGoesWithItsScene)
{
    Cameras().SetMode({"pose", "t-pose"});
    LoadSceneWith(R"(
        Item {
            objectName: "WebCamScreenShoot"
            width: 600
            height: 600
            PointValueManager {
                scale: Qt.vector3d(300, 300, 1)
                pointSize: [1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1]
                trunkSize: [Qt.vector3d(8, 8, 2), Qt.vector3d(8, 8, 2), Qt.vector3d(8, 8, 2), Qt.vector3d(8, 8, 2),
                            Qt.vector3d(8, 8, 2), Qt.vector3d(8, 8, 2), Qt.vector3d(8, 8, 2), Qt.vector3d(8, 8, 2),
                            Qt.vector3d(8, 8, 2), Qt.vector3d(8, 8, 2), Qt.vector3d(8, 8, 2), Qt.vector3d(8, 8, 2),
                            Qt.vector3d(8, 8, 2)]
                playerPoint: Component { Rectangle { width: 12; height: 12; radius: 6 } }
                lineRender: Component { LineRenderer { anchors.fill: parent } }
            }
        })");
    auto* const skeleton = GetComponent<PointValueManager>(FindObject("WebCamScreenShoot"));
    ASSERT_EQ(PointValueManager::points.size(), 15u);
    ASSERT_EQ(skeleton->lines.size(), 13u);
    // A centre other than the default vector is the sign that the first pose has arrived.
    ASSERT_TRUE(StepUntil([&] { return skeleton->centerPoint != QVector3D(); }));

    // The first pose is centred on the origin; y grows upward.
    const Joints joints = SimulatedCamera::JointsOf("t-pose");
    // Joints are in pixels of a 480 high picture: dividing by 480 and multiplying by the scale of
    // 300 gives the expected height, negated because y grows upward here. The tolerance of 8
    // allows for the detector's error.
    EXPECT_NEAR(skeleton->vec3s[int(PointsName::nose)].y(), -joints[0].y() / 480 * 300, 8);
    EXPECT_GT(skeleton->vec3s[int(PointsName::nose)].y(), skeleton->vec3s[int(PointsName::middle_hip)].y());
    Frames(8);
    const QVector3D center = skeleton->centerPoint;
    // The centre is a mean of five points: mid-shoulder, both hips and both knees. Row 8 is a hip
    // and row 9 a knee, each counted twice to stand for both sides.
    EXPECT_NEAR(center.y(), (joints[1].y() + 2 * joints[8].y() + 2 * joints[9].y()) / 5 / 480, 0.03);
    EXPECT_NEAR(skeleton->vec3s[int(PointsName::head)].x(), 0, 8) << "centred on the previous pose";

    // The points are static and outlive the component, so unloading the scene has to empty them.
    LoadSceneWith({});
    EXPECT_TRUE(PointValueManager::points.empty());
}

} // namespace
