#pragma once

#include "platform/framework/Procedure.h"
#include "shell/forms/UIViewForm.h"

#include <optional>

/// The start scene's one procedure: reads the build information and opens the start screen.
class StartScreenProcedure : public ProcedureBase {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnEnter() override;
};

/// The start picture, for three seconds; then the login scene.
class UIView_StartScreen : public UIViewForm {
    Q_OBJECT
    QML_ELEMENT
    UI_FIELD(ImageState, img)

public:
    static constexpr float ShowImageTime = 3;
    static inline const QString StartScreenPath = QStringLiteral("Assets/_Brennolt/_UI/Texture/StartScreen/");
    static inline const QString StartScreenFileName = QStringLiteral("StartScreen3.png");

    void LoadVideo() {}
    void PlayVideo() {}

protected:
    void OnInit(const OpenRequest& request) override;

private:
    Routine ShowImage(float showTime);
    /// Without its picture the start goes on all the same.
    Routine GoOnWithoutPicture();

    QImage spr;
    RoutineHandle m_fallback;
};

/// Kept beside the start scene's procedure; no scene enters it.
class ProcedureLaunch : public ProcedureBase {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnEnter() override;
    void OnUpdate(float elapsed, float realElapsed) override;
};

/// For developers; it does nothing of its own.
class TestProcedure : public ProcedureBase {
    Q_OBJECT
    QML_ELEMENT
};

/// The main scene's first procedure: loads the profile and the configuration side by side, and goes on only when
/// both have come. A failure of either sends the user back to the login, which is forgotten.
class InitUserDataProcedure : public ProcedureBase {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnEnter() override;
    void OnUpdate(float elapsed, float realElapsed) override;

private:
    static void UserInfoOnceBMP(const QString& createdTime);

    std::optional<bool> sysData;
    std::optional<bool> userData;
};

class ConnectWebSocketProcedure : public ProcedureBase {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnEnter() override;
};

/// Opens the base page, and the beginner's guide for a newcomer.
class ShowUIProcedure : public ProcedureBase {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnEnter() override;
};
