#include "DevSceneTexts.h"

#include "backend/userdata/UserDataConfigComponent.h"
#include "platform/engine/Log.h"
#include "shell/GameEntry.h"

void DevSceneTexts::Start()
{
    GameEntry::UserData->InitSysConfigta(
        {}, WhileAlive([] {
            Log::Warning("DevSceneTexts: the system configuration could not be loaded; the captions stay as they are");
        }));
}
