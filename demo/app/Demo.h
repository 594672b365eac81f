#pragma once

#include "app/App.h"

#include <QTemporaryDir>

class BackendProcess;
class PerformerHand;
class ScriptRunner;

struct DemoOptions {
    QString dataFolder;     ///< Empty: a fresh one for a script, and otherwise the user's demo profile.
    QString backendAddress; ///< Empty: the demo starts a stand-in backend of its own.
    bool scripted = false;
    QString camera; ///< A mode of the simulated camera; empty: the webcam when there is one.
};

/// The real app with the stand-ins for what a desk does not have, and the gallery.
class Demo {
public:
    static inline const QString GalleryScene = QStringLiteral("Gallery");

    explicit Demo(const DemoOptions& options);
    ~Demo();

    App& Application() { return m_app; }
    /// The script commands that steer the stand-ins.
    void AddCommands(ScriptRunner& runner);

private:
    QString DataFolder(const DemoOptions& options) const;

    const QTemporaryDir m_freshFolder;
    const QString m_dataFolder;
    const std::unique_ptr<BackendProcess> m_backend;
    const QString m_backendAddress;
    App m_app;
    std::unique_ptr<PerformerHand> m_hand;
};
