#pragma once

#include "ComponentSingleton.h"

#include <queue>

/// Hosts the routines that must outlive the page or scene that starts them, and works off two queues of jobs, up to
/// ten of each at a time.
class GlobalCoroutine : public Behaviour, public ComponentSingleton<GlobalCoroutine> {
    Q_OBJECT

public:
    /// The screen as it was when the host started.
    static inline Screen::Resolution Resolution;
    static void InitResolution();

    void AddTextureRequest(Routine request) { _textureRequestTask.push(std::move(request)); }
    void AddWebRequest(Routine request) { _webRequestTask.push(std::move(request)); }

protected:
    void Start() override;

private:
    Routine Worker(std::queue<Routine>& jobs);

    std::queue<Routine> _textureRequestTask;
    std::queue<Routine> _webRequestTask;
};

class RoutineCarrier : public Behaviour {
    Q_OBJECT
};

namespace CoroutineNotBehavior {
/// Runs a routine on an object of its own, for code that has no behaviour. Unless it is persistent, a scene change
/// ends it.
RoutineHandle StartCoroutine(Routine routine, bool persistent = false);
} // namespace CoroutineNotBehavior
