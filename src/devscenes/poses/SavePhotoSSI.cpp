/*
 * Keeps the latest pose, draws it over the camera's picture and writes it to a file on Return. The
 * key press and the pose may come at different points of a frame or in different frames, so two
 * flags join them: one holds a press until the next pose, the other marks a press already used.
 */
#include "SavePhotoSSI.h"

#include "PoseContent.h"
#include "motion/capture/PoseControlComponent.h"
#include "motion/capture/PoseEvents.h"
#include "motion/model/EngineUtils.h"
#include "motion/overlays/DrawBonesUI.h"
#include "motion/previews/CameraPreviews.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/Log.h"
#include "shell/GameEntry.h"

SavePhotoSSI::SavePhotoSSI(QObject* parent)
    : PoseFeed(parent)
    , SaveDirectory(DevScenes::CaptureFolder())
{
}

void SavePhotoSSI::Update()
{
    PoseFeed::Update();
    if (RawImage)
        RawImage->setVisible(cameraPresent());
    if (drawbones)
        drawbones->setVisible(personSeen());
    // PoseFeed::Update may already have brought a pose that used this press; without the flag the
    // press would also stay pending and write a second file.
    if (!Input::GetKeyDown(Qt::Key_Return) || m_capturedThisFrame)
        return;
    if (cameraPresent()) {
        m_capturePending = true;
        return;
    }
    setFailure(GameEntry::GetLocalText("There is no camera, so there is no pose to capture."));
    Log::Error("SavePhotoSSI: no camera, nothing captured");
}

void SavePhotoSSI::LateUpdate()
{
    m_capturedThisFrame = false;
}

void SavePhotoSSI::OnCatchPose(const OnCatchPoseEvent& event)
{
    PoseFeed::OnCatchPose(event);
    // Stored before Capture, which writes this member; a null pose is kept too and makes a file
    // that holds nobody.
    PhotoSSIData = event.PhotoSSI;
    if (PhotoSSIData && drawbones)
        drawbones->Draw(&PhotoSSIData->keypoints, PoseControlComponent::DrawFlipX, PoseControlComponent::DrawFlipY);
    if (Input::GetKeyDown(Qt::Key_Return) || std::exchange(m_capturePending, false)) {
        m_capturedThisFrame = true;
        Capture();
    }
}

void SavePhotoSSI::Capture(std::chrono::system_clock::time_point now)
{
    // When SaveSSI throws, lastFile and lastFileEmpty still describe the last file that was
    // written, as they are set only after it returns.
    try {
        const QString path = Korvato::EngineUtils::SaveSSI(PhotoSSIData, SaveDirectory, now);
        setLastFileEmpty(!PhotoSSIData);
        setLastFile(path);
        setFailure({});
        Log::Info("SavePhotoSSI: wrote " + path);
    } catch (const std::exception& error) {
        setFailure(QString::fromUtf8(error.what()));
        Log::Error(QString("SavePhotoSSI: %1").arg(error.what()));
    }
}
