/*
 * Reads the current course and video index from shared data nodes and hands out copies, so a
 * caller's record does not follow later changes there.
 */
#include "CourseVideoUtils.h"

#include "shell/data/DataNodeVariables.h"

namespace CourseVideoUtils {

std::optional<CourseDetailsInfo> GetCurrentCourseInfo()
{
    const CourseDetailsInfo* const course = VarCourseDetailsInfo::Get();
    return course ? std::optional(*course) : std::nullopt;
}

int GetCurrentVideoIndex()
{
    const int* const index = VarVideoIndex::Get();
    return index ? *index : -1;
}

std::optional<TKorvatoVideo> GetVideoInfo(int index)
{
    const CourseDetailsInfo* const course = VarCourseDetailsInfo::Get();
    // The index -1 of an unchosen video ends here too, so GetCurrentVideoInfo needs no check of
    // its own.
    if (!course || index < 0 || index >= course->videoList.size())
        return std::nullopt;
    return course->videoList[index];
}

std::optional<TKorvatoVideo> GetCurrentVideoInfo()
{
    return GetVideoInfo(GetCurrentVideoIndex());
}

} // namespace CourseVideoUtils
