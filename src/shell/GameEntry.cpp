/*
 * Keeps a registry of service slots: a slot enters itself on construction, and Start looks up the
 * component of each by class name.
 */
#include "GameEntry.h"

#include "platform/engine/SceneManager.h"
#include "platform/framework/Texts.h"

namespace {

/// In the order of their declaration.
std::vector<ServiceSlot*>& AllSlots()
{
    // Being local to the function, the list is made on first use, however early a static slot is
    // constructed.
    static std::vector<ServiceSlot*> all;
    return all;
}

} // namespace

ServiceSlot::ServiceSlot(const char* className)
    : m_className(className)
{
    AllSlots().push_back(this);
}

FrameworkComponent* ServiceSlot::Required() const
{
    if (!m_component)
        throw Error(QString("This scene has no ") + m_className);
    return m_component;
}

void GameEntry::Start()
{
    for (ServiceSlot* slot : AllSlots())
        slot->m_component = FrameworkComponent::Find(slot->m_className);
}

void GameEntry::ChangeScene(const QString& sceneName)
{
    SceneManager::Instance().LoadScene(sceneName, LoadSceneMode::Single);
}

QString GameEntry::GetLocalText(const QString& key)
{
    return Texts::Lookup(key);
}
