/*
 * Sets the visibility of two groups of page items once, from the stored review flag, and leaves
 * them untouched where the platform flag is off.
 */
#include "PlatformStatus.h"

#include "backend/userdata/UserDataConfigComponent.h"
#include "shell/GameEntry.h"

namespace {

void SetActive(const QList<QQuickItem*>& objects, bool active)
{
    for (QQuickItem* object : objects) {
        if (object)
            object->setVisible(active);
    }
}

} // namespace

void PlatformStatus::Start()
{
    if (!AndroidPlatformEffective)
        return;
    // The normal state comes first, so it also holds when there is no user data yet.
    SetActive(hideObjects, true);
    SetActive(showObjects, false);
    if (GameEntry::UserData && GameEntry::UserData->IsReviewMode()) {
        SetActive(hideObjects, false);
        SetActive(showObjects, true);
    }
}
