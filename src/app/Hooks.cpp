#include "Hooks.h"

#include "account/login/LoginCtrl.h"
#include "backend/analytics/AnalyticsEvents.h"
#include "backend/analytics/UniversalPageButton.h"
#include "backend/images/WebTextureManager.h"
#include "backend/userdata/UserDataHooks.h"
#include "device/host/ThirdPartySdkManager.h"
#include "device/web/GameStart.h"
#include "shell/GameEntry.h"
#include "shell/forms/FormHooks.h"
#include "shell/widgets/lists/WebImage.h"
#include "shell/widgets/small/CircularProgressBar.h"
#include "training/catalogue/ButtonJumpUtility.h"

namespace {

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
    InstallUserDataHooks();
    WebImage::Install(&BrennoltExtension::SetWebImageOf);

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
