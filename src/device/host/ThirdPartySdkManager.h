#pragma once

#include "platform/devices/HostBridge.h"
#include "platform/engine/Behaviour.h"

struct CourseDetailsInfo;
struct GetExamResult;

/// The run's bridge to the host: its settings and screen-cast pages and the screen modes. It also holds the state of
/// a flow that was entered from outside, by a deep link or from the partner's web page.
class ThirdPartySdkManager : public Behaviour {
    Q_OBJECT

public:
    ThirdPartySdkManager();
    static ThirdPartySdkManager* Instance();

    /// Takes the host's activity and makes its tool object.
    void Init();
    static HostObject Context();
    HostObject Tool();

    void OpenSettings();
    /// The cast button of the training and details pages.
    void OpenCastPage();
    /// The same after the pop-up has explained the permission, which it now asks for.
    void OpenCastPageTrue();
    void OnPermissionGranted(const QString& permission);
    void OnPermissionDenied(const QString& permission);

    /// Portrait pages: not full screen, the status bar over the content.
    static void SetVerticalBarScreen();
    /// Training and games: full screen, no status bar.
    static void SetHorizontalBarScreen();
    // The same for the status bar alone.
    static void SetVerticalBarScreenBTD();
    static void SetHorizontalBarScreenBTD();

    /// Ends a flow that was entered from outside: the pages that follow are the app's own again.
    void LeaveOutsideFlow();

    bool isOpenPage = false;     ///< The user was sent to the cast page.
    bool IsOpenSetting = true;   ///< Cleared once the phone-state permission has been refused.
    bool Source = false;         ///< The current flow was entered from outside.
    bool istrue = false;         ///< It was entered by a link to a web page.
    bool isEsc = false;          ///< The web page host is showing, and handles the back key itself.
    bool SettlementPage = false; ///< The exam's result page has opened the partner's page.
    QString orderUuid;
    QString stageUuid;
    QString videoUuid;
    QString courseUuid;
    std::shared_ptr<CourseDetailsInfo> courseDetails;
    QString examKey;
    QString exam_video_oss_uuid;
    std::shared_ptr<GetExamResult> getExamData;
    QString ZmkUrl; ///< The partner's page.

private:
    void CallTool(const QString& method);

    static inline QPointer<ThirdPartySdkManager> instance;
    static inline std::optional<HostObject> m_context;
    std::optional<HostObject> _currentActivity;
    std::optional<HostObject> tool;
};
