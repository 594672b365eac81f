#pragma once

#include "backend/records/CourseRecords.h"

#include <optional>

/// The course and the video that training is about, from the two data nodes that course details and the course
/// navigation write.
namespace CourseVideoUtils {

/// None before a course was chosen in this scene.
std::optional<CourseDetailsInfo> GetCurrentCourseInfo();
/// None when there is no course, or the index lies outside its videos.
std::optional<TKorvatoVideo> GetCurrentVideoInfo();
/// The video at that position of the current course; none as above.
std::optional<TKorvatoVideo> GetVideoInfo(int index);
/// The current video's position; -1 before one was chosen.
int GetCurrentVideoIndex();

} // namespace CourseVideoUtils
