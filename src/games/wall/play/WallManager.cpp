#include "WallManager.h"

#include "Wall.h"
#include "WallPiece.h"

namespace WallComing {

WallManager::~WallManager() = default;

void WallManager::Awake()
{
    instance = this;
}

void WallManager::Update()
{
    setTravel(WallPiece::DropDownSpeed() * WallPiece::GameClock());
}

void WallManager::OnDestroy()
{
    if (instance == this)
        instance = nullptr;
}

} // namespace WallComing
