/*
 * Runs queued jobs on a fixed set of workers that poll their queue once a frame, and gives
 * free-standing routines a carrier object that is destroyed when they end.
 */
#include "GlobalCoroutine.h"

#include <QScopeGuard>

namespace {

constexpr int WorkersPerQueue = 10;

Routine RunThenDestroy(Routine routine, QPointer<QQuickItem> object)
{
    // Also when the routine fails or is stopped.
    const auto cleanUp = qScopeGuard([&object] { Destroy(object); });
    co_await routine;
}

} // namespace

void GlobalCoroutine::InitResolution()
{
    Resolution = Screen::Instance().CurrentResolution();
}

void GlobalCoroutine::Start()
{
    for (int i = 0; i < WorkersPerQueue; ++i) {
        StartCoroutine(Worker(_webRequestTask));
        StartCoroutine(Worker(_textureRequestTask));
    }
    InitResolution();
}

Routine GlobalCoroutine::Worker(std::queue<Routine>& jobs)
{
    for (;;) {
        // Tested again after each frame, since another worker may have taken the job meanwhile.
        while (jobs.empty())
            co_await NextFrame();
        Routine job = std::move(jobs.front());
        // Removed before it is awaited, so no other worker picks up the same job.
        jobs.pop();
        // Without the catch, one failed job would end this worker and leave its queue with nine.
        try {
            co_await job;
        } catch (const std::exception& error) {
            Log::Error(QString("A queued job failed: ") + error.what());
        }
    }
}

RoutineHandle CoroutineNotBehavior::StartCoroutine(Routine routine, bool persistent)
{
    const SceneManager& scenes = SceneManager::Instance();
    QQuickItem* const object = NewObject("Coroutine", persistent ? scenes.PersistentRoot() : scenes.ActiveRoot());
    return AddComponent<RoutineCarrier>(object)->StartCoroutine(RunThenDestroy(std::move(routine), object));
}
