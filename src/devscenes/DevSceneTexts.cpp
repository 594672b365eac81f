#include "DevSceneTexts.h"

#include "backend/userdata/UserDataConfigComponent.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "shell/GameEntry.h"

#include <QQuickItem>

namespace {

void NoteFailure()
{
    Log::Warning("DevSceneTexts: the system configuration could not be loaded; the captions stay as they are");
}

} // namespace

void DevSceneTexts::Start()
{
    if (GameEntry::UserData->HasDictionary()) {
        GameEntry::UserData->InitSysConfigta({}, WhileAlive(&NoteFailure));
        return;
    }
    m_waiting = true;
    m_panels = item() ? item()->findChild<QQuickItem*>("UICanvas") : nullptr;
    if (m_panels)
        m_panels->setVisible(false);
    StartCoroutine(ShowLater());
    GameEntry::UserData->InitSysConfigta(WhileAlive([this] {
                                             const QStringList scenes = SceneManager::Instance().LoadedScenes();
                                             // Nobody has seen the panels yet: made again, they read the dictionary.
                                             if (m_waiting && GameEntry::UserData->HasDictionary() && !scenes.isEmpty())
                                                 GameEntry::ChangeScene(scenes.front());
                                             else
                                                 Show();
                                         }),
                                         WhileAlive([this] {
                                             NoteFailure();
                                             Show();
                                         }));
}

Routine DevSceneTexts::ShowLater()
{
    co_await RealSeconds(MostHiddenSeconds);
    Show();
}

void DevSceneTexts::Show()
{
    m_waiting = false;
    if (m_panels)
        m_panels->setVisible(true);
}
