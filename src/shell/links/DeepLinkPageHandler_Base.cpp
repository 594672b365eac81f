/*
 * Waits two frames, then subscribes to activated links and jumps when the event's page code equals
 * its own.
 */
#include "DeepLinkPageHandler_Base.h"

#include "DeepLinkEvents.h"
#include "platform/framework/EventComponent.h"
#include "shell/GameEntry.h"

void DeepLinkPageHandler_Base::Start()
{
    StartCoroutine(Listen());
}

Routine DeepLinkPageHandler_Base::Listen()
{
    co_await NextFrame();
    co_await NextFrame();
    GameEntry::Event->Subscribe<DeepLinkActivatedEvent>(this, &DeepLinkPageHandler_Base::OnDeeplink);
    m_subscribed = true;
}

void DeepLinkPageHandler_Base::OnDeeplink(const DeepLinkActivatedEvent& e)
{
    if (e.Page.isEmpty() || e.Page != page())
        return;
    // An exception from JumpPage stops here and does not reach the event's sender.
    try {
        JumpPage(e.DeeplinkParam);
    } catch (const std::exception&) {
        // A link of the wrong shape: nothing opens.
    }
}

void DeepLinkPageHandler_Base::OnDestroy()
{
    // Destruction may come before the two frames are over, or after the event component has gone.
    if (m_subscribed && GameEntry::Event)
        GameEntry::Event->Unsubscribe<DeepLinkActivatedEvent>(this);
    m_subscribed = false;
}
