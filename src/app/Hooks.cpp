#include "Hooks.h"

#include "account/login/LoginCtrl.h"
#include "backend/analytics/AnalyticsEvents.h"
#include "backend/analytics/UniversalPageButton.h"
#include "backend/http/HttpRequest.h"
#include "backend/images/WebTextureManager.h"
#include "backend/userdata/UserDataConfigComponent.h"
#include "device/host/ThirdPartySdkManager.h"
#include "device/web/GameStart.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/Texts.h"
#include "shell/GameEntry.h"
#include "shell/events/SharedEvents.h"
#include "shell/forms/FormHooks.h"
#include "shell/widgets/lists/WebImage.h"
#include "shell/widgets/small/CircularProgressBar.h"
#include "training/catalogue/ButtonJumpUtility.h"

namespace {

QString LocalText(const QString& key)
{
    // Not through the registry, which is still empty while a scene's own layouts look up their texts.
    auto* const userData = static_cast<UserDataConfigComponent*>(
        FrameworkComponent::Find(UserDataConfigComponent::staticMetaObject.className()));
    return userData ? userData->GetLocalization(key) : key;
}

void ReportClick(const QString& title, const QString& button)
{
    UniversalPageButton::currentPpageId = "0";
    UniversalPageButton::currentPageTitle = title;
    UniversalPageButton::clickButtonName = button;
    UniversalPageButton::SendBuryingBtnData();
}

void ReportView(const QString& title)
{
    UniversalPageButton::currentPpageId = "0";
    UniversalPageButton::referrerPageId = "0";
    UniversalPageButton::currentPageTitle = title;
    UniversalPageButton::referrerPageTitle = "0";
    UniversalPageButton::SendBuryingPointData();
}

} // namespace

void InstallHooks()
{
    Texts::SetLookup(&LocalText);
    WebImage::Install(&BrennoltExtension::SetWebImageOf);

    HttpRequest::Install({
        .loginHeaders = [] { return GameEntry::UserData ? GameEntry::UserData->GetHeader() : HttpHeaders(); },
        .userUuid = [] { return GameEntry::UserData->GetUserInfo().userInfo.uuid; },
        .failed =
            [](int status) {
                if (GameEntry::Event)
                    GameEntry::Event->Fire(WebRequestFailEvent::Create(status));
            },
    });

    NetworkAnomaliesForm::OpenLesson = &ButtonJumpUtility::GoToCourseDetial;
    CircularProgressBar::CalibrationTimedOut = [](float seconds) {
        CourseBPM::failReason = "规定时间内没有按界面提示做相同姿势，无法进入体感模式进行训练";
        CourseBPM::ifSuccess = false;
        CourseBPM::calibrateTime = seconds;
    };

    FormHooks::Install({
        .clicked = &ReportClick,
        .viewed = &ReportView,
        .enteredFromOutside = [] { return ThirdPartySdkManager::Instance()->Source; },
        .returnToOutside =
            [] {
                ThirdPartySdkManager::SetVerticalBarScreen();
                GameStart::TogglePartnerPage();
            },
        .outsideHoldsBack = [] { return ThirdPartySdkManager::Instance()->isEsc; },
        .leaveOutsideFlow = [] { ThirdPartySdkManager::Instance()->LeaveOutsideFlow(); },
    });
}
