#pragma once

#include <QString>

#include <utility>

class UIFormLogic;

/// Moves training to the previous or next video of the current course, in the form of the mode that video offers.
/// The form that asks is closed and the next one opened straight through the form manager, so that the page that
/// started the training stays on the window stack underneath.
namespace JumpCourseUtility {

/// Whether there is a neighbour, and its index; the current index when there is none.
std::pair<bool, int> CanGotoLastCourse();
std::pair<bool, int> CanGotoNextCourse();
bool LastCourseIsSmart();
bool LastCourseIsAR();
bool NextCourseIsSmart();
bool NextCourseIsAR();

/// Calibration first, then motion-sensing training.
void GotoCourseWithPose(UIFormLogic* form, int index);
/// Motion-sensing training without calibration.
void GotoCourseWithoutPose(UIFormLogic* form, int index);
void GotoNormalCourse(UIFormLogic* form, int index);
void GotoARCourse(UIFormLogic* form, int index);

/// Motion sensing where the neighbour offers it, the plain video otherwise.
void GotoLastSmartCourse(UIFormLogic* form, bool requestPose);
void GotoNextSmartCourse(UIFormLogic* form, bool requestPose);
void GotoLastNormalCourse(UIFormLogic* form);
void GotoNextNormalCourse(UIFormLogic* form);
/// AR where the neighbour offers it, the plain video otherwise.
void GotoLastARCourse(UIFormLogic* form);
void GotoNextARCourse(UIFormLogic* form);

void ShowToastIsFirstCourse();
void ShowToastIsLastCourse();

} // namespace JumpCourseUtility
