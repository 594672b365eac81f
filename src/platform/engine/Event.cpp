#include "Event.h"

#include "Behaviour.h"

bool EventOwners::Lives(const QObject* owner)
{
    // A behaviour is destroyed before its object is deleted, which may be a frame later.
    const auto* const behaviour = qobject_cast<const Behaviour*>(owner);
    return owner && !(behaviour && behaviour->IsDestroyed());
}
