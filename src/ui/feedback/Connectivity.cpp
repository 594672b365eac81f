#include "Connectivity.h"

#include "platform/devices/SystemServices.h"
#include "platform/engine/Log.h"

bool Connectivity::online()
{
    // A run without the system's services, as some tests are, counts as on a network: it then says nothing new.
    try {
        return Devices::Get<SystemServices>().Reachability() != NetworkReachability::NotReachable;
    } catch (const Error&) {
        return true;
    }
}
