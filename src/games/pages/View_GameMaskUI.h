#pragma once

#include "GameInfo.h"
#include "device/permission/CameraPermissionRequest.h"
#include "shell/forms/UIViewForm.h"

/// The landscape picture under a pose game: it asks for the camera and loads the game's scene beside the main one,
/// and stays open below it until the game goes back.
class View_GameMaskUI : public UIViewForm {
    Q_OBJECT
    QML_ELEMENT
    UI_FIELD(ObjectState, loadingUI)
    UI_FIELD(ImageState, Cover)
    UI_FIELD(TextState, GameName)
    Q_PROPERTY(PermissionSpecification* permissionSpecification MEMBER _PermissionSpecification)

public:
    /// The mask initialised last.
    static inline QPointer<View_GameMaskUI> Ins;

    /// Landscape, the loading picture, and the game's scene beside the loaded ones; once, while it is loaded.
    void InitScene();

    QPointer<PermissionSpecification> _PermissionSpecification;
    std::optional<GameInfo> _courseData;

protected:
    void OnInit(const OpenRequest& request) override;
    void OnOpen(const OpenRequest& request) override;
    void OnReveal() override;
    void OnCover() override;
    void OnApplicationFocus(bool focused) override;

private:
    /// Whether the scene is loaded, or its load is asked for and not yet carried out.
    bool SceneLoadingOrLoaded(const QString& scene) const;

    CameraPermissionRequest m_permission{this, [this] { InitScene(); }, [this] { Back(); }};
    QString m_loadAskedFor;
};
