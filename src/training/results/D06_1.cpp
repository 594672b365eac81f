/*
 * Shows a finished course's results and leads on from them. The course type taken from the open
 * data decides which jump the next and replay buttons make, and the countdown running out acts
 * like the next button.
 */
#include "D06_1.h"

#include "platform/engine/Screen.h"
#include "training/modes/JumpCourseUtility.h"
#include "training/widgets/CourseVideoUtils.h"

void D06_1::OnOpen(const OpenRequest& request)
{
    ResultsForm::OnOpen(request);
    Screen::Instance().setNeverSleep(true);
    // Open data of another type casts to null and counts as Normal.
    const auto* type = std::any_cast<CourseType>(&request);
    _courseType = type ? *type : CourseType::Normal;
    // Comes first because it resets the overview that the upload's answer fills, and builds the
    // lists whose front ShowFirstPage takes.
    BeginPages();
    Upload();
    ShowFirstPage();
    ShowCourseTexts();
    StartAutoNext();
}

void D06_1::NextCourse()
{
    if (_courseType == CourseType::AR)
        JumpCourseUtility::GotoNextARCourse(this);
    else if (_courseType == CourseType::Normal)
        JumpCourseUtility::GotoNextNormalCourse(this);
}

void D06_1::ReplayCourse()
{
    const int index = CourseVideoUtils::GetCurrentVideoIndex();
    if (_courseType == CourseType::AR)
        JumpCourseUtility::GotoARCourse(this, index);
    else if (_courseType == CourseType::Normal)
        JumpCourseUtility::GotoNormalCourse(this, index);
}

void D06_1::AutoNext()
{
    NextCourse();
}

void D06_1::OnButtonClickMessage(const ButtonMessage& message)
{
    ResultsForm::OnButtonClickMessage(message);
    if (message.ButtonName == "NextCourse")
        NextCourse();
    else if (message.ButtonName == "ReplayCourse")
        ReplayCourse();
}
