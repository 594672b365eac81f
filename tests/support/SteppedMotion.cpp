/*
 * Keeps a plain ShellRun for the motion tests and defines the pose components that the backend and
 * training scenes carry too.
 */
#include "SteppedMotion.h"

const QString SteppedMotion::PoseParts = R"(
    PoseControlComponent {
        sceneDirector: poseRig.director
        camScreenController: poseRig.controller
    }

    PoseRig { id: poseRig }
)";

SteppedMotion::SteppedMotion()
{
    Restart();
}

SteppedMotion::~SteppedMotion() = default;

void SteppedMotion::EndRun()
{
    m_run.reset();
}

void SteppedMotion::StartRun(EngineOptions options)
{
    m_run.emplace(std::move(options));
}
