#include "TestRect.h"

void testRect::LateUpdate()
{
    // Layouts and positioners arrange their children when they are polished; this polishes at once.
    item()->polish();
    item()->ensurePolished();
    ++m_rebuilds;
    emit rebuilt();
}
