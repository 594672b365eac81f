/*
 * Steps training from the current video to the one before or after it in the course's list. A
 * neighbour is worked out as a found flag with an index, its video is asked for the wanted mode,
 * and the form is chosen from the answer, with the plain video as the fallback. Every move ends in
 * Goto, which sets the shared video index and swaps the forms. At either end of the list a toast
 * is shown and the form stays open.
 */
#include "JumpCourseUtility.h"

#include "platform/framework/forms/UIComponent.h"
#include "shell/data/DataNodeVariables.h"
#include "shell/forms/UIFormAssetNames.h"
#include "shell/forms/UIStack.h"
#include "training/widgets/CourseVideoUtils.h"

namespace JumpCourseUtility {

namespace {

// No course counts as no videos, so neither direction finds a neighbour. The cast keeps the
// comparisons with a possibly negative index signed.
int VideoCount()
{
    const std::optional<CourseDetailsInfo> course = CourseVideoUtils::GetCurrentCourseInfo();
    return course ? int(course->videoList.size()) : 0;
}

// The mode is passed as a member function of the video, so one check serves both modes. A missing
// neighbour or a missing video gives false.
bool Offers(const std::pair<bool, int>& neighbour, bool (TKorvatoVideo::*mode)() const)
{
    if (!neighbour.first)
        return false;
    const std::optional<TKorvatoVideo> video = CourseVideoUtils::GetVideoInfo(neighbour.second);
    return video && ((*video).*mode)();
}

void Goto(UIFormLogic* form, int index, const QString& asset)
{
    // The index is set before the new form opens, so that a form reading the current video while
    // it opens finds the new one. A null form skips only the closing.
    VarVideoIndex::Set(index);
    if (form)
        GameEntry::UI->CloseUIForm(form);
    GameEntry::UI->OpenUIForm(asset);
}

// Call only with a neighbour that was found: a pair with false carries the current index, and the
// fallback would start the current video again.
void GotoSmart(UIFormLogic* form, const std::pair<bool, int>& neighbour, bool requestPose)
{
    if (Offers(neighbour, &TKorvatoVideo::HasSmartMode))
        requestPose ? GotoCourseWithPose(form, neighbour.second) : GotoCourseWithoutPose(form, neighbour.second);
    else
        GotoNormalCourse(form, neighbour.second);
}

void GotoAR(UIFormLogic* form, const std::pair<bool, int>& neighbour)
{
    if (Offers(neighbour, &TKorvatoVideo::HasARMode))
        GotoARCourse(form, neighbour.second);
    else
        GotoNormalCourse(form, neighbour.second);
}

} // namespace

// At index 3 of five videos this gives {true, 2}; at index 0 it gives {false, 0}.
std::pair<bool, int> CanGotoLastCourse()
{
    const int index = CourseVideoUtils::GetCurrentVideoIndex();
    // An index outside the list has no neighbour that could be trained.
    if (index > 0 && index - 1 < VideoCount())
        return {true, index - 1};
    return {false, index};
}

// At index 3 of five videos this gives {true, 4}; at index 4 it gives {false, 4}. The test for
// zero keeps an index of -1 from naming video 0 as its next.
std::pair<bool, int> CanGotoNextCourse()
{
    const int index = CourseVideoUtils::GetCurrentVideoIndex();
    if (index >= 0 && index + 1 < VideoCount())
        return {true, index + 1};
    return {false, index};
}

// False also when there is no previous video; CanGotoLastCourse() tells the two cases apart.
bool LastCourseIsSmart()
{
    return Offers(CanGotoLastCourse(), &TKorvatoVideo::HasSmartMode);
}

bool LastCourseIsAR()
{
    return Offers(CanGotoLastCourse(), &TKorvatoVideo::HasARMode);
}

bool NextCourseIsSmart()
{
    return Offers(CanGotoNextCourse(), &TKorvatoVideo::HasSmartMode);
}

bool NextCourseIsAR()
{
    return Offers(CanGotoNextCourse(), &TKorvatoVideo::HasARMode);
}

void GotoCourseWithPose(UIFormLogic* form, int index)
{
    Goto(form, index, UIFormAssetNames::View_D01_4_1);
}

void GotoCourseWithoutPose(UIFormLogic* form, int index)
{
    Goto(form, index, UIFormAssetNames::View_D03);
}

void GotoNormalCourse(UIFormLogic* form, int index)
{
    Goto(form, index, UIFormAssetNames::View_D03_1);
}

void GotoARCourse(UIFormLogic* form, int index)
{
    Goto(form, index, UIFormAssetNames::View_D09_1);
}

void GotoLastSmartCourse(UIFormLogic* form, bool requestPose)
{
    if (const auto neighbour = CanGotoLastCourse(); neighbour.first)
        GotoSmart(form, neighbour, requestPose);
    else
        ShowToastIsFirstCourse();
}

void GotoNextSmartCourse(UIFormLogic* form, bool requestPose)
{
    if (const auto neighbour = CanGotoNextCourse(); neighbour.first)
        GotoSmart(form, neighbour, requestPose);
    else
        ShowToastIsLastCourse();
}

void GotoLastNormalCourse(UIFormLogic* form)
{
    if (const auto neighbour = CanGotoLastCourse(); neighbour.first)
        GotoNormalCourse(form, neighbour.second);
    else
        ShowToastIsFirstCourse();
}

void GotoNextNormalCourse(UIFormLogic* form)
{
    if (const auto neighbour = CanGotoNextCourse(); neighbour.first)
        GotoNormalCourse(form, neighbour.second);
    else
        ShowToastIsLastCourse();
}

void GotoLastARCourse(UIFormLogic* form)
{
    if (const auto neighbour = CanGotoLastCourse(); neighbour.first)
        GotoAR(form, neighbour);
    else
        ShowToastIsFirstCourse();
}

void GotoNextARCourse(UIFormLogic* form)
{
    if (const auto neighbour = CanGotoNextCourse(); neighbour.first)
        GotoAR(form, neighbour);
    else
        ShowToastIsLastCourse();
}

void ShowToastIsFirstCourse()
{
    GameEntry::UIStack->ShowToastPopWidthLocalText("Already the first course");
}

void ShowToastIsLastCourse()
{
    GameEntry::UIStack->ShowToastPopWidthLocalText("Already the last course");
}

} // namespace JumpCourseUtility
