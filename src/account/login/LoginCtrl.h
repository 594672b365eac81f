#pragma once

#include "backend/records/ProfileRecords.h"
#include "platform/framework/Procedure.h"
#include "shell/forms/UIViewForm.h"

#include <QVersionNumber>

struct WebRequestFailEvent;

/// Moves the app between the login scene and the main scene.
namespace LoginCtrl {

/// Ends the online time, tells the backend, forgets the login and goes to the login scene.
void LogOut();
void LoginSuccess();
/// Stores a login that is none: its token is "0" and it has no version.
void ClearUserData();
void SendVerificationCode(const UserLoginData& data, std::function<void()> success = {},
                          std::function<void(const QString&)> messge = {});
/// The reply's `msg` is the new token, which is stored and never handed to `messge`.
void Login(const QString& verificationCode, std::optional<UserLoginData> userData, std::function<void()> success = {},
           std::function<void(const QString&)> messge = {});

} // namespace LoginCtrl

/// What the login scene changes to at once: it idles while the scene's checks go on by their callbacks.
class ProcedureSplash : public ProcedureBase {
    Q_OBJECT
    QML_ELEMENT
};

/// The login scene's entrance: waits until the backend answers, loads the configuration, checks the version and then
/// opens the consent or the login page. It hands over to ProcedureSplash at once; the rest goes on by callbacks.
class LoginProcedure : public ProcedureBase {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr float RetrySeconds = 1;
    /// A probe that has not been answered by then says that the service cannot be reached.
    static constexpr float UnreachedSeconds = 3;

    /// Two to four numbers with dots between them; none for anything else.
    static std::optional<QVersionNumber> ParseVersion(const QString& text);
    /// Whether the server offers a newer version than this one.
    static bool IsOlder(const QVersionNumber& app, const QVersionNumber& server);

protected:
    void OnEnter() override;
    void OnUpdate(float elapsed, float realElapsed) override;

private:
    void CheckNetwork();
    void ShowUnreached();
    Routine NoteIfUnanswered();
    /// Runs on the routine host, but only as long as this scene does.
    static Routine UpdateUserInfo(QPointer<LoginProcedure> self);
    Routine RetryLater(void (LoginProcedure::*step)());
    void InitSysConfig();
    void CheckVersion();
    void UpdataVer(const QString& msg, int upDataType);
    void Login();

    bool reached = false;
};

/// Goes straight to the main scene when the stored login is still good.
class CheckToken : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    void InitCheck();
    static void CheckTokenBoolean(std::function<void(bool)> valid);

protected:
    void Start() override { StartCoroutine(CheckAfterAFrame()); }

private:
    Routine CheckAfterAFrame();
};

/// Turns the first 401 or 403 of any request into a pop-up that logs the user out.
class LogoutListen : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    void OnWebRequestFail(const WebRequestFailEvent& event);

protected:
    void Start() override { StartCoroutine(ListenAfterAFrame()); }

private:
    Routine ListenAfterAFrame();
};

class MainLoading : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Start() override;
};

/// Says that the network failed, and opens again, on retry, the page that the user was on.
class NetworkAnomaliesForm : public UIViewForm {
    Q_OBJECT
    QML_ELEMENT
    UI_FIELD(ButtonState, AnomaliesBtn)

public:
    /// Opens a course's details again once the network is back; the app installs it.
    static inline std::function<void(const ButtonMessage& message, QPointer<UIViewForm> form)> OpenLesson;

    void NetworkAnomaliesEvent();
    void Back() override { UIViewForm::Back(); }

protected:
    void Start() override;
    void OnEnable() override;
};
