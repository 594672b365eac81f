/*
 * Opens and closes the scene's camera and queues pose requests for the director. The first Init
 * only shows the director's object; later ones also reset the camera and restart a graph that has
 * stopped.
 */
#include "PoseControlComponent.h"

#include "motion/model/EngineUtils.h"

void PoseControlComponent::Init(bool arMode)
{
    if (!SceneDirector || !camScreenController)
        throw Error("The scene's camera is not wired");
    camScreenController->ARMode = arMode;
    if (QQuickItem* const object = SceneDirector->item())
        object->setVisible(true);
    // The flag stays set after CloseCamera, so a later Init takes the reset path below.
    if (!_inited) {
        // The director's object wakes, and its scripts open the camera.
        _inited = true;
        return;
    }
    // With no camera present, the reset receives an empty choice.
    SceneDirector->ResetCamera(GetFrontCameraIndex(Devices::Get<Camera>().Devices()));
    // A routine that gave up (no permission yet, no camera in time) starts again with the camera.
    if (!SceneDirector->IsRunning() && SceneDirector->HasGraphTemplate()) {
        SceneDirector->StopGraph();
        SceneDirector->StartGraph();
    }
}

void PoseControlComponent::GetPose(float strmp)
{
    GetPose(Korvato::EngineUtils::CvtTime2StringFloor(strmp));
}

void PoseControlComponent::GetPose(const QString& strmp)
{
    // A request made while the camera is not playing is dropped, not kept for later.
    if (SceneDirector && camScreenController && camScreenController->isPlaying())
        SceneDirector->PoseQueue.push_back(strmp);
}

void PoseControlComponent::CloseCamera()
{
    if (SceneDirector)
        SceneDirector->StopCamera();
}

std::optional<CameraDevice> PoseControlComponent::GetFrontCameraIndex(const std::vector<CameraDevice>& devices)
{
    // The selector's result serves as an index below, so an empty list has to leave first.
    if (devices.empty())
        return std::nullopt;
    return devices[std::size_t(WebCamDeviceSelectorController::GetFrontCameraIndex(devices))];
}

bool PoseControlComponent::IsValue(const PoseTrackingValue* value)
{
    return Korvato::EngineUtils::IsValue(value);
}
