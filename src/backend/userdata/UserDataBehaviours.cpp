/*
 * Applies two pieces of user data to page items: concise mode is polled on every update, the motto
 * is read on each enabling.
 */
#include "UserDataBehaviours.h"

#include "UserDataConfigComponent.h"
#include "shell/GameEntry.h"

#include <QQuickItem>

void AutoSetConciseMode::Start()
{
    if (!img)
        img = item();
}

void AutoSetConciseMode::Update()
{
    if (!img)
        return;
    const bool show = !GameEntry::UserData->IsConciseMode();
    if (img == item())
        img->setOpacity(show ? 1 : 0);
    else
        img->setVisible(show);
}

void SetAphorisms::OnEnable()
{
    item()->setProperty("text", GameEntry::UserData->GetAphorisms());
}
