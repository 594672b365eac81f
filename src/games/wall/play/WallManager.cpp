#include "WallManager.h"

#include "Wall.h"

namespace WallComing {

WallManager::~WallManager() = default;

void WallManager::Awake()
{
    instance = this;
}

void WallManager::OnDestroy()
{
    if (instance == this)
        instance = nullptr;
}

} // namespace WallComing
