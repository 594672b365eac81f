/*
 * Connects the form base to this layer through a table of callbacks. Page views and clicks are
 * copied into the static fields of UniversalPageButton and then sent, while the callbacks for an
 * outside flow go to ThirdPartySdkManager and GameStart.
 */
#include "DeviceHooks.h"

#include "backend/analytics/UniversalPageButton.h"
#include "device/host/ThirdPartySdkManager.h"
#include "device/web/GameStart.h"
#include "shell/forms/FormHooks.h"

namespace {

void ReportClick(const QString& title, const QString& button)
{
    // These fields are static and shared with ReportView, so they are filled again before every
    // send.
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

void InstallDeviceHooks()
{
    // The lambdas capture nothing and look the manager up when called, so a later change of Source
    // or isEsc is seen without installing again.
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
