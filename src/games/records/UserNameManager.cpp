/*
 * Copies the nickname into the text input once, at Awake; later changes do not reach it.
 */
#include "UserNameManager.h"

#include "backend/userdata/UserDataConfigComponent.h"
#include "shell/GameEntry.h"

QString UserNameManager::UserName()
{
    return GameEntry::UserData ? GameEntry::UserData->GetNickName() : QString();
}

void UserNameManager::Awake()
{
    if (inputField)
        inputField->setProperty("text", UserName());
}
