#pragma once

#include "device/permission/CameraPermissionRequest.h"
#include "shell/forms/UIViewForm.h"

namespace WallComing {

/// The landscape host of the rhythm wall game: it asks for the camera and loads the scene "WallComing" beside the
/// main one, which covers it while the game runs. The game opens the score page through it.
class View_WallComingUI : public UIViewForm {
    Q_OBJECT
    QML_ELEMENT
    UI_FIELD(ObjectState, loadingUI)
    /// The device has no camera: the game cannot be played, the page says so and offers back; a camera that comes
    /// starts it.
    UI_FIELD(ObjectState, NoCamera)
    Q_PROPERTY(PermissionSpecification* permissionSpecification MEMBER _PermissionSpecification)

public:
    static inline const QString SceneName = QStringLiteral("WallComing");

    /// The host initialised last.
    static inline QPointer<View_WallComingUI> ins;

    /// The end of a game, or the menu's exit: the score page over the game.
    void OpenBillingPage();
    /// Landscape, the loading picture and the game's scene.
    void StartTips();
    /// Loads the game's scene, unless it is loaded or on its way.
    void InitScene();

    QPointer<PermissionSpecification> _PermissionSpecification;
    /// Set by the menu's exit: the score page about to open ends a run that did not reach the end of its music.
    bool runLeft = false;

protected:
    void OnInit(const OpenRequest& request) override;
    void OnOpen(const OpenRequest& request) override;
    void OnClose(bool isShutdown, const OpenRequest& request) override;
    void OnUpdate(float elapsed, float realElapsed) override;
    void OnApplicationFocus(bool focused) override;

private:
    float m_sinceCameraCheck = 0;
    Routine LoadScene();

    CameraPermissionRequest m_permission{this, [this] { StartTips(); }, [this] { Back(); }};
    RoutineHandle m_loading;
};

} // namespace WallComing
