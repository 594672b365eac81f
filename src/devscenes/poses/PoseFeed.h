#pragma once

#include "motion/model/PoseData.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Observable.h"

struct OnCatchPoseEvent;

/// The camera's poses for a pose tool: when it starts it opens the scene's camera, and every frame it asks for the
/// pose of the engine's time, which arrives as a pose event. It says whether there is a camera at all, and opens it
/// again when one comes.
class PoseFeed : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    OBSERVABLE(bool, cameraPresent, setCameraPresent, true)
    /// Whether the last pose held a person.
    OBSERVABLE(bool, personSeen, setPersonSeen, false)

public:
    using Behaviour::Behaviour;

    /// Each pose as it arrives; null where nobody was seen.
    Event<Korvato::PhotoSSIPtr> OnPose;

protected:
    void Start() override;
    void Update() override;
    virtual void OnCatchPose(const OnCatchPoseEvent& event);
};
