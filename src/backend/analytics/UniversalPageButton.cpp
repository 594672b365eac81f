/*
 * Sends the static fields as they stand at the moment of the call, so a form must set them first,
 * and a field it leaves alone repeats its previous value.
 */
#include "UniversalPageButton.h"

#include "Analytics.h"

void UniversalPageButton::SendBuryingPointData()
{
    Devices::Get<Analytics>().Track("main_pageview", {{"current_page_id", currentPpageId},
                                                      {"referrer_page_id", referrerPageId},
                                                      {"current_page_title", currentPageTitle},
                                                      {"referrer_page_title", referrerPageTitle}});
}

// Takes the page from the same fields as the page view, but sends no referrer.
void UniversalPageButton::SendBuryingBtnData()
{
    Devices::Get<Analytics>().Track("main_click", {{"current_page_id", currentPpageId},
                                                   {"current_page_title", currentPageTitle},
                                                   {"click_button_name", clickButtonName}});
}
