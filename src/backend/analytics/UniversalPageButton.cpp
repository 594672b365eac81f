#include "UniversalPageButton.h"

#include "platform/engine/Log.h"

void UniversalPageButton::SendBuryingPointData()
{
    Log::Debug("main_pageview " + currentPageTitle);
}

void UniversalPageButton::SendBuryingBtnData()
{
    Log::Debug("main_click " + currentPageTitle + " " + clickButtonName);
}
