#pragma once

#include "device/permission/CameraPermissionRequest.h"
#include "shell/forms/UIViewForm.h"
#include "training/ar/SliderChangeSize.h"

#include <QVector3D>

/// The AR coach's placement: the camera picture with the coach over it. A touch puts the coach where the finger is,
/// a drag moves it, the slider sizes it, and lifting the finger after a drag starts the AR training there. The camera
/// opens in AR mode and stays open for the training; leaving in any other way closes it.
class D09_1_FromUI : public UIViewForm {
    Q_OBJECT
    QML_ELEMENT
    /// Where the coach picture stands, in page coordinates; far outside the page until the first touch.
    Q_PROPERTY(QPointF coachPosition READ coachPosition NOTIFY coachPositionChanged)
    Q_PROPERTY(SliderChangeSize* slider MEMBER slider)
    Q_PROPERTY(PermissionSpecification* permissionSpecification MEMBER _PermissionSpecification)
    /// The device has no camera: the page says so, and a camera that comes starts the placement.
    UI_FIELD(ObjectState, NoCamera)

public:
    static constexpr QVector3D DefaultInitPos{90000, 0, 0};

    QPointF coachPosition() const { return {globalMousePos.x(), globalMousePos.y()}; }

    Q_INVOKABLE void OnPointerDown(double x, double y);
    Q_INVOKABLE void OnDrag(double x, double y);
    Q_INVOKABLE void OnEndDrag();
    void GoToNextPage();

    QVector3D offsetPosition;
    QPointer<SliderChangeSize> slider;
    QVector3D globalMousePos = DefaultInitPos;
    QVector3D initPos = DefaultInitPos;
    QPointer<PermissionSpecification> _PermissionSpecification;
    bool frestFrame = true;

signals:
    void coachPositionChanged();

protected:
    void OnOpen(const OpenRequest& request) override;
    void OnClose(bool isShutdown, const OpenRequest& request) override;
    void OnReveal() override;
    void OnCover() override;
    void OnUpdate(float elapsed, float realElapsed) override;
    void OnApplicationFocus(bool focused) override;

private:
    void StartTips();
    void ShowNoCamera();
    /// Once a second while the placement runs or waits for a camera: whether one has come or gone.
    void WatchCamera(float realElapsed);
    void MoveTo(const QVector3D& point);

    CameraPermissionRequest m_permission{this, [this] { StartTips(); }, [this] { Back(); }};
    /// Set when the page closes for the training, which takes the camera over.
    bool m_toTraining = false;
    bool m_dragged = false;
    /// Set once the permission is there and the placement has started; a page waiting for the permission does not
    /// look for a camera.
    bool m_started = false;
    float m_sinceCameraCheck = 0;
};
