#pragma once

#include "GuideSteps.h"
#include "device/permission/PermissionSpecification.h"
#include "motion/matching/MatchPose.h"
#include "motion/model/PoseData.h"
#include "motion/overlays/DrawBonesUI.h"

struct OnCatchPoseEvent;

/// The guide's camera step: a short calibration video plays over the user's camera picture, with the skeleton drawn
/// on it. It ends when the user holds the pose, or 5 s after the video has ended.
class BeginnersGuideCalibration : public BeginnersGuideVideoCtrl {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(DrawBonesUI* drawBones MEMBER DrawBones)
    Q_PROPERTY(MatchPose* matchPose MEMBER matchPose)
    Q_PROPERTY(MatchPoseProgress* poseProgress MEMBER PoseProgress)
    Q_PROPERTY(PermissionSpecification* permissionSpecification MEMBER _PermissionSpecification)
    UI_FIELD(ObjectState, Skeleton)
    /// The device has no camera: nothing can be held, and the picture says so.
    UI_FIELD(ObjectState, NoCamera)

public:
    using BeginnersGuideVideoCtrl::BeginnersGuideVideoCtrl;

    static constexpr float EndSecondsAfterVideo = 5;

    /// Whether the key points show a person: only the nose is looked at.
    static bool IsFullbodyInCamera(const Korvato::KeyPoints* keypoints);

    QPointer<DrawBonesUI> DrawBones;
    QPointer<MatchPose> matchPose;
    QPointer<MatchPoseProgress> PoseProgress;
    QPointer<PermissionSpecification> _PermissionSpecification;
    bool fullBodyInCamera = true;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;
    void PlayMeida() override;

private:
    void OnPermission(bool granted);
    void OnCatch(const OnCatchPoseEvent& event);
    Routine EndAfterVideo();

    QMetaObject::Connection m_permission;
    RoutineHandle m_ending;
    bool m_waitingForPermission = false;
    bool m_cameraOpen = false;
    bool m_cameraChecked = false;
    float m_sinceCameraCheck = 0;
};
