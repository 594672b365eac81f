/*
 * Fills the wall game's detail page and starts its run. OnInit builds the section row and keeps
 * its length and name in members; OnOpen shows the length, and StartPlay copies both to the
 * analytics.
 */
#include "G02_DetailPage.h"

#include "backend/analytics/AnalyticsEvents.h"
#include "backend/records/CatalogueRecords.h"
#include "device/host/ThirdPartySdkManager.h"
#include "platform/engine/Screen.h"
#include "platform/framework/forms/UIComponent.h"
#include "shell/GameEntry.h"
#include "shell/forms/UIFormAssetNames.h"
#include "training/details/CourseSecitionGroup.h"

void G02_DetailPage::OnInit(const OpenRequest& request)
{
    // The row has to exist before GameLink can give its name, so this comes first.
    gameBarTime = float(SetGameLink(WallBarTime));
    if (const CourseSectionItem* const row = GameLink())
        gameBarName = row->Name.text();
    BindStart();
    GameDetailBase::OnInit(request);
}

void G02_DetailPage::OnOpen(const OpenRequest& request)
{
    // A request that holds another type gives null here, and the page then opens with an empty
    // name.
    const auto* const record = std::any_cast<CourseToShowInfo>(&request);
    CourseName.setText(record ? record->courseName : QString());
    GameDetailBase::OnOpen(request);
    ShowFacts(Calories, Difficulty, int(gameBarTime));
    SendDetailView();
}

void G02_DetailPage::OnReveal()
{
    GameDetailBase::OnReveal();
    ToPortrait();
}

void G02_DetailPage::StartPlay()
{
    GameEntry::UI->HorizontalScreen();
    ThirdPartySdkManager::SetHorizontalBarScreen();
    Screen::Instance().setNeverSleep(true);
    PushAndOpen(UIFormAssetNames::View_WallComingUI);
    // Name and length are in place before the start is reported.
    GameBPM::gameBarName = gameBarName;
    GameBPM::gameBarTime = gameBarTime;
    GameBPM::StartGame();
}
