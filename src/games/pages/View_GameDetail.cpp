/*
 * Shows the pose game that the page was opened with and hands it on to the mask. Unlike the wall
 * game's page, it builds the section row at each opening, since the length comes with the game,
 * and removes it on closing.
 */
#include "View_GameDetail.h"

#include "backend/analytics/AnalyticsEvents.h"
#include "device/host/ThirdPartySdkManager.h"
#include "platform/engine/Screen.h"
#include "shell/forms/UIFormAssetNames.h"
#include "training/details/CourseSecitionGroup.h"

void View_GameDetail::OnInit(const OpenRequest& request)
{
    GameDetailBase::OnInit(request);
    BindStart();
}

void View_GameDetail::OnOpen(const OpenRequest& request)
{
    const auto* const game = std::any_cast<GameInfo>(&request);
    // Overwritten at each opening, so no game is left over from the one before.
    _courseData = game ? std::optional(*game) : std::nullopt;
    GameDetailBase::OnOpen(request);
    CourseName.setText(_courseData ? _courseData->GameName : QString());
    CoverImage.setImage(_courseData ? _courseData->Cover : QImage());
    // Without a game the empty duration gives 0 seconds.
    const int seconds = SetGameLink(_courseData ? _courseData->GameDuration : QString());
    GameBPM::gameBarTime = float(seconds);
    // The game's own figures where the games page gives them, the layout's otherwise.
    const bool own = _courseData && !_courseData->Calories.isEmpty();
    // The calories decide for both texts: a game without them shows the layout's difficulty too.
    ShowFacts(own ? _courseData->Calories : Calories, own ? _courseData->Difficulty : Difficulty, seconds);
    if (const CourseSectionItem* const row = GameLink())
        GameBPM::gameBarName = row->Name.text();
    SendDetailView();
}

void View_GameDetail::OnReveal()
{
    GameDetailBase::OnReveal();
    // Also on the way back from a game, or from a mask that did not start one.
    ToPortrait();
}

void View_GameDetail::OnClose(bool isShutdown, const OpenRequest& request)
{
    GameDetailBase::OnClose(isShutdown, request);
    DestroyGameLink();
}

void View_GameDetail::StartPlay()
{
    ThirdPartySdkManager::SetHorizontalBarScreen();
    Screen::Instance().setNeverSleep(true);
    // With an empty request the mask finds no game, logs it and goes back.
    PushAndOpen(UIFormAssetNames::View_GameMaskUI, _courseData ? OpenRequest(*_courseData) : OpenRequest());
    GameBPM::StartGame();
}
