#include "SceneManager.h"

#include "Assets.h"
#include "FrameLoop.h"
#include "SceneObjects.h"

SceneManager::SceneManager(QQuickItem* stage)
    : m_stage(stage)
    , m_persistent(NewObject("Persistent", stage))
{
    FillParent(m_persistent);
    connect(&FrameLoop::Instance(), &FrameLoop::betweenFrames, this, &SceneManager::CarryOutRequests);
}

SceneManager::~SceneManager()
{
    UnloadAll();
    Destroy(m_persistent);
    FrameLoop::Instance().DeleteDoomed();
}

void SceneManager::LoadScene(const QString& name, LoadSceneMode mode)
{
    if (mode == LoadSceneMode::Single)
        m_requests.clear();
    m_requests.emplace_back([=, this] { Load(name, mode); });
}

void SceneManager::UnloadScene(const QString& name)
{
    m_requests.emplace_back([=, this] {
        if (const qsizetype index = LoadedScenes().lastIndexOf(name); index >= 0)
            Unload(index);
    });
}

QStringList SceneManager::LoadedScenes() const
{
    QStringList names;
    for (const Scene& scene : m_scenes)
        names << scene.name;
    return names;
}

QQuickItem* SceneManager::ActiveRoot() const
{
    return m_scenes.empty() ? m_persistent : m_scenes.front().root.data();
}

void SceneManager::CarryOutRequests()
{
    // What a new scene asks for while it starts has to wait, or two scenes could hand over to each other for ever.
    for (const std::function<void()>& request : std::exchange(m_requests, {}))
        request();
}

void SceneManager::Load(const QString& name, LoadSceneMode mode)
{
    QQmlComponent* const layout = Assets::Instance().Layout(AssetKind::Scene, name);
    if (!layout)
        return;
    if (mode == LoadSceneMode::Single) {
        UnloadAll();
        m_requests.clear(); // What the old scenes asked for as they went is void.
    }

    // The scene is listed before its behaviours wake, so that they can add objects to it.
    QQuickItem* const root = NewObject(name + " Scene", m_stage);
    FillParent(root);
    m_scenes.push_back({name, root});
    if (QQuickItem* const content = Assets::Instantiate(layout, root))
        FillParent(content);
    FrameLoop::Instance().StartBehaviours();
    emit sceneLoaded(name);
}

void SceneManager::Unload(size_t index)
{
    const Scene scene = m_scenes[index];
    Destroy(scene.root);
    m_scenes.erase(m_scenes.begin() + qsizetype(index));
    FrameLoop::Instance().DeleteDoomed();
    emit sceneUnloaded(scene.name);
}

void SceneManager::UnloadAll()
{
    while (!m_scenes.empty())
        Unload(m_scenes.size() - 1);
}
