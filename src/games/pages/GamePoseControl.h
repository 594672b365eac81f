#pragma once

#include "motion/matching/MatchPose.h"
#include "motion/model/PoseData.h"
#include "motion/overlays/DrawBonesUI.h"
#include "platform/engine/Behaviour.h"
#include "platform/framework/forms/PageState.h"

#include <functional>

/// The end of a pose game: play again or go back, by holding a pose or by touch. It offers each frame's pose to both
/// holds and draws it; the first choice made unloads the game's scene, on the persistent routine host, since the
/// scene and this component go with the unload.
class View_GameMaskUI;

class GamePoseControl : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    UI_FIELD(ButtonState, replayButton)
    UI_FIELD(ButtonState, backButton)
    /// Whether a person is seen, and so the skeleton drawn.
    UI_FIELD(ObjectState, skeleton)
    Q_PROPERTY(MatchPose* matchPoseReplay MEMBER MatchPoseReplay)
    Q_PROPERTY(MatchPose* matchPoseBack MEMBER MatchPoseBack)
    Q_PROPERTY(DrawBonesTipsUI* drawBonesTipsUI MEMBER _drawBonesTipsUI)

public:
    using Behaviour::Behaviour;

    /// Whether a choice's unload is under way; later choices are ignored until it is done.
    static bool ChoiceRunning();
    /// Where a game that runs without the game mask goes on, once its scene is gone: true to play it again. The
    /// launcher sets it while its game runs.
    static inline std::function<void(bool replay)> withoutMask;

    void Replay();
    void Back();
    void MatchPoseReplay_OnEndMatchEvent(bool success);
    void MatchPoseBack_OnEndMatchEvent(bool success);
    /// The analytics of a start; nothing here calls it.
    static void BMPStartGame();

    QPointer<MatchPose> MatchPoseReplay;
    QPointer<MatchPose> MatchPoseBack;
    QPointer<DrawBonesTipsUI> _drawBonesTipsUI;

protected:
    void Start() override;
    void Update() override;

private:
    static Routine UnloadSceneAndReplay(QString sceneName);
    static Routine UnloadSceneAndBack(QString sceneName);
    static Routine UnloadScene(QString sceneName);
    /// Once the scene is gone, the mask goes on: the window stack closes no form while a game scene is loaded.
    static Routine UnloadSceneThen(QString sceneName, void (*then)(View_GameMaskUI& mask), bool replay);
    /// The scene the mask loaded; empty, with a log line, when there is none.
    static QString CurrentScene();
    /// Starts the one routine of a choice, unless one runs.
    static bool StartChoice(Routine routine);

    static inline RoutineHandle s_choice;
};
