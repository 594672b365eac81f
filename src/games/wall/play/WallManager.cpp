/*
 * Projects points onto the manager's own plane and turns the game clock into distance travelled
 * each frame.
 */
#include "WallManager.h"

#include "Wall.h"
#include "WallPiece.h"
#include "WallSpace.h"

#include <QQuickItem>

namespace WallComing {

WallManager::~WallManager() = default;

void WallManager::Awake()
{
    instance = this;
}

QPointF WallManager::project(float x, float y, float z) const
{
    const QQuickItem* const plane = item();
    return plane ? WallSpace::WorldToPlane(*plane, {x, y, z}) : QPointF();
}

void WallManager::Update()
{
    setTravel(WallPiece::DropDownSpeed() * WallPiece::GameClock());
}

void WallManager::OnDestroy()
{
    // A newer manager may hold the pointer by now and must keep it.
    if (instance == this)
        instance = nullptr;
}

} // namespace WallComing
