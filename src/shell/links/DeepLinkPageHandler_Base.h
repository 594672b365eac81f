#pragma once

#include "platform/engine/Behaviour.h"

struct DeepLinkActivatedEvent;

/// Opens the page of one page code when a link names it. Each page code has its handler, which listens from two
/// frames after it starts until it is destroyed.
class DeepLinkPageHandler_Base : public Behaviour {
    Q_OBJECT

public:
    virtual QString page() const = 0;
    void OnDeeplink(const DeepLinkActivatedEvent& e);

protected:
    void Start() override;
    void OnDestroy() override;
    /// Opens the page; `paraJson` is the link's parameter object. A failure ends the jump without effect.
    virtual void JumpPage(const QString& paraJson) = 0;

private:
    Routine Listen();

    bool m_subscribed = false;
};
