#pragma once

#include "device/permission/CameraPermissionRequest.h"
#include "motion/matching/MatchPose.h"
#include "motion/model/PoseData.h"
#include "motion/overlays/DrawBonesUI.h"
#include "shell/forms/UIViewForm.h"
#include "shell/widgets/small/CircularProgressBar.h"

#include <QColor>

struct OnCatchPoseEvent;

/// The camera calibration before motion-sensing training: the user steps into the frame, whole body or upper body,
/// and holds the calibration pose until the ring is full. A minute bounds it all; then the form goes back.
class D01_4_1_Form : public UIViewForm {
    Q_OBJECT
    QML_ELEMENT
    UI_FIELD(ObjectState, CameraImage)
    /// Whether the skeleton is drawn.
    UI_FIELD(ObjectState, Skeleton)
    /// The frame around the picture, tinted by the calibration's state.
    UI_FIELD(ImageState, BgBox)
    UI_FIELD(ObjectState, BUttons)
    UI_FIELD(ToggleState, FullToggle)
    UI_FIELD(ToggleState, UpToggle)
    UI_FIELD(ObjectState, FullImage)
    UI_FIELD(ObjectState, UpImage)
    UI_FIELD(TextState, TipsText)
    UI_FIELD(ButtonState, JumpButton)
    UI_FIELD(ObjectState, mBestPosition)
    /// The device has no camera: the page says so in place of the calibration.
    UI_FIELD(ObjectState, NoCamera)
    Q_PROPERTY(DrawBonesUI* drawBones MEMBER DrawBones)
    Q_PROPERTY(MatchPoseWithStartTime* matchPose MEMBER MatchPose)
    Q_PROPERTY(MatchPoseProgress* poseProgress MEMBER PoseProgress)
    Q_PROPERTY(CircularProgressBar* countDownUI MEMBER CountDownUI)
    Q_PROPERTY(PermissionSpecification* permissionSpecification MEMBER _PermissionSpecification)
    Q_PROPERTY(QColor ssiSuccessColor MEMBER SSISuccessColor)
    Q_PROPERTY(QColor ssiFailColor MEMBER SSIFailColor)

public:
    static constexpr float CalibrationSeconds = 60;

    /// Set when a hold of this attempt reached 98 %.
    static inline bool ifSuccess = false;

    bool fullBodyInCamera() const { return _fullBodyInCamera; }
    void setFullBodyInCamera(bool inCamera);
    /// Whether the pose lies in the frame: every point reliable, or in upper-body mode the nose.
    bool IsFullbodyInCamera(const Korvato::KeyPoints* keypoints) const;
    Q_INVOKABLE void StopCountdownCloseTotal();

    QPointer<DrawBonesUI> DrawBones;
    QPointer<MatchPoseWithStartTime> MatchPose;
    QPointer<MatchPoseProgress> PoseProgress;
    QPointer<CircularProgressBar> CountDownUI;
    QPointer<PermissionSpecification> _PermissionSpecification;
    QColor SSISuccessColor;
    QColor SSIFailColor;
    bool isFullMode = true;
    float waitTime = 10;

protected:
    void OnInit(const OpenRequest& request) override;
    void OnOpen(const OpenRequest& request) override;
    void OnClose(bool isShutdown, const OpenRequest& request) override;
    void OnReveal() override;
    void OnCover() override;
    void OnUpdate(float elapsed, float realElapsed) override;
    void OnButtonClickMessage(const ButtonMessage& message) override;
    void OnApplicationFocus(bool focused) override;
    void InternalSetVisible(bool visible) override;

private:
    void BecameVisible();
    void BecameHidden();
    void StartTips();
    /// No camera at all: no loading, no ring, and a message; a camera that appears starts the calibration.
    void ShowNoCamera();
    void WatchCamera();
    void CountdownShowTotal();
    Routine WaitingForTime(float seconds);
    Routine PrepareTraining();
    void ShowTotal();
    void OnCatch(const OnCatchPoseEvent& event);
    void OnStartMatch();
    void OnMatchProgress(float seconds, float duration);
    void OnEndMatch(bool success);
    void RequestExamStart();
    /// Closes this page for the training, or for an exam's once the exam has started.
    void OpenTraining(const QString& form);
    void BMPCourseCalibrateresult();
    /// Back to portrait and the partner's page, when an exam's calibration ends without training.
    void ReturnToExamPage();

    bool _fullBodyInCamera = true;
    bool m_examStarting = false;
    /// From the start of an attempt to its first picture: the loading pop-up shows, and back still leaves.
    bool m_waitingForCamera = false;
    float m_sinceCameraCheck = 0;
    RoutineHandle v;
    CameraPermissionRequest m_permission{this, [this] { StartTips(); }, [this] { Back(); }};
};
