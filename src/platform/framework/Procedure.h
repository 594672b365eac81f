#pragma once

#include "Framework.h"

class ProcedureComponent;

/// One state of a scene's flow. It lives as long as the scene, so its callbacks still arrive after it has been left.
class ProcedureBase : public QObject {
    Q_OBJECT
    QML_ANONYMOUS

protected:
    friend class ProcedureComponent;
    virtual void OnEnter() {}
    virtual void OnUpdate(float /*elapsed*/, float /*realElapsed*/) {}
    virtual void OnLeave(bool /*isShutdown*/) {}

    /// Leaves the current procedure and enters the one of that type at once.
    template <std::derived_from<ProcedureBase> Next>
    void ChangeState();
};

/// Runs one procedure at a time, beginning with the scene's `entrance`.
class ProcedureComponent : public FrameworkComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ProcedureBase* entrance MEMBER m_entrance)

public:
    ProcedureBase* CurrentProcedure() const { return m_current; }

    template <std::derived_from<ProcedureBase> Next>
    void ChangeState()
    {
        for (QObject* known : children()) {
            if (auto* next = dynamic_cast<Next*>(known))
                return Enter(next);
        }
        Enter(new Next);
    }

protected:
    void Start() override;
    void Update() override;
    void Shutdown() override;

private:
    void Enter(ProcedureBase* next);

    ProcedureBase* m_entrance = nullptr;
    ProcedureBase* m_current = nullptr;
};

template <std::derived_from<ProcedureBase> Next>
void ProcedureBase::ChangeState()
{
    static_cast<ProcedureComponent*>(parent())->ChangeState<Next>();
}
