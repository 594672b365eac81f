#pragma once

#include "CourseToShowItemUI.h"
#include "platform/framework/forms/ButtonMessage.h"

#include <QPointer>

class UIViewForm;

/// The jumps that list pages make when one of their buttons is pressed.
namespace ButtonJumpUtility {

/// The button message of the last course card that was pressed.
inline ButtonMessage msgBtn;

/// A course card, a button named "CourseToShow" that carries `CourseToShowItemUI`: the page waits under the course
/// details of its course. Any other button, or a card with no course yet, does nothing.
void GoToCourseDetial(const ButtonMessage& message, QPointer<UIViewForm> form);

} // namespace ButtonJumpUtility
