#pragma once

#include "ProgressButton.h"
#include "platform/engine/Behaviour.h"
#include "platform/framework/Procedure.h"
#include "platform/framework/forms/PageState.h"

#include <QQmlListProperty>
#include <QtQml/qqmlregistration.h>

/// The launcher's view of the body pointers: whether a tracked point lies on a rectangle of the screen.
struct MediapipeUtils {
    /// True when at least one pointer of the pose input lies inside the item; false while nobody is tracked.
    static bool InRange(const QQuickItem* rectTransform);
};

/// The launch scene of the stand-alone launcher: two frames after it starts, the menu replaces it.
class MediapipeLaunching : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    using Behaviour::Behaviour;

    static constexpr auto SceneName = "Launcher";
    static constexpr auto MenuScene = "Menu";
    static constexpr auto LoadingScene = "Loading";

protected:
    void Start() override;

private:
    Routine OpenMenu();
};

/// The launcher's menu: a dwell button for each game, named after the scene it opens. A full button stops the pose
/// input and opens the loading scene with that game.
class Menu : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<ProgressButton> gameBtns READ gameBtnsProperty CONSTANT)

public:
    using Behaviour::Behaviour;

    /// The game chosen last; empty until a button has filled.
    static inline QString LoadGameName;

    QQmlListProperty<ProgressButton> gameBtnsProperty() { return {this, &gameBtns}; }
    QList<ProgressButton*> gameBtns;

protected:
    void Awake() override;
    void Start() override;

private:
    void Choose(const QString& scene);
};

/// The launcher's loading scene: it loads the chosen game over itself and hides its own picture once the game is
/// there. A game that ends goes back to the menu, or plays again.
class LoadingScene : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    /// The loading picture, shown until the game has come.
    UI_FIELD(ObjectState, loading)
    /// No game of that name: the scene says so, and the menu comes back.
    UI_FIELD(ObjectState, failed)

public:
    using Behaviour::Behaviour;

    /// Whether a game runs from the launcher now.
    static bool Launched();
    /// From a game that ends: the menu again, or the same game from its start.
    static void BackToMenu();
    static void PlayAgain();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Routine Load();

    static inline QPointer<LoadingScene> ins;
};

/// On a toggle: its value mirrors the pose input, or not.
class InitFlip : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    UI_FIELD(ToggleState, toggle)

public:
    using Behaviour::Behaviour;

protected:
    void Start() override;
};

/// A procedure that enters the launcher's menu from the app's framework, once the resources are ready.
class IntoGameMenuProcedure : public ProcedureBase {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnEnter() override;
};
