#pragma once

#include "Ambient.h"

#include <QPointer>
#include <QQuickItem>

#include <deque>
#include <functional>

enum class LoadSceneMode { Single, Additive };

/// The loaded scenes. Loads and unloads are carried out between frames, in the order asked, so the code that asks
/// for one can safely go on.
class SceneManager : public QObject, public Ambient<SceneManager> {
    Q_OBJECT

public:
    explicit SceneManager(QQuickItem* stage);
    ~SceneManager() override;

    /// A scene that cannot be loaded is logged and leaves the present ones as they are. A Single load drops the
    /// requests still waiting, since it would undo them.
    void LoadScene(const QString& name, LoadSceneMode mode = LoadSceneMode::Single);
    void UnloadScene(const QString& name);

    /// In the order of loading.
    QStringList LoadedScenes() const;
    /// The root of the scene that was loaded alone; where new objects go when they name no parent.
    QQuickItem* ActiveRoot() const;
    QQuickItem* PersistentRoot() const { return m_persistent; }

signals:
    void sceneLoaded(const QString& name);
    void sceneUnloaded(const QString& name);

private:
    struct Scene {
        QString name;
        QPointer<QQuickItem> root;
    };

    void CarryOutRequests();
    void Load(const QString& name, LoadSceneMode mode);
    void Unload(size_t index);
    void UnloadAll();

    QQuickItem* const m_stage;
    QQuickItem* const m_persistent;
    std::vector<Scene> m_scenes;
    std::deque<std::function<void()>> m_requests;
};
