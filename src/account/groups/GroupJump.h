#pragma once

#include "platform/engine/Event.h"
#include "platform/framework/forms/ButtonMessage.h"

#include <QPointer>

class UIViewForm;

// The group jump lies with the group pages, beside the course jumps of the catalogue.
namespace ButtonJumpUtility {

/// Raised when the group jump could not open a group's details, so that the group page can start over.
inline Event<> DONTGoToNextPage;

/// A group's card, a button named "GroupToShow" inside a `GroupToShowItmeUI`: once the backend answers, the calling
/// page waits under the details of that group. Without a network the network-error page shows instead. Any other
/// button does nothing.
void GoToGroupDetial(const ButtonMessage& message, QPointer<UIViewForm> form);

} // namespace ButtonJumpUtility
