#include "DevSceneTexts.h"

#include "backend/userdata/UserDataConfigComponent.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "shell/GameEntry.h"

void DevSceneTexts::Start()
{
    const bool hadDictionary = GameEntry::UserData->HasDictionary();
    GameEntry::UserData->InitSysConfigta(
        WhileAlive([hadDictionary] {
            const QStringList scenes = SceneManager::Instance().LoadedScenes();
            if (!hadDictionary && GameEntry::UserData->HasDictionary() && !scenes.isEmpty())
                GameEntry::ChangeScene(scenes.front());
        }),
        WhileAlive([] {
            Log::Warning("DevSceneTexts: the system configuration could not be loaded; the captions stay as they are");
        }));
}
