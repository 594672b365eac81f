#pragma once

#include <QPointF>

class QQuickItem;

/// Where the games measure: world units on the plane of a game item, x to the right and y upward from the item's
/// lower left corner. A unit is eight pixels of the 1920 by 1080 landscape stage, so a hit radius of 10 is 80 pixels,
/// about a hand's breadth of a person who stands three metres from the camera.
///
/// Every conversion between the screen and the world goes through here.
namespace GameWorld {

inline constexpr qreal PixelsPerUnit = 8;

/// The point of the window, in its pixels, on the item's plane.
QPointF ScreenToWorld(const QQuickItem& plane, QPointF screenPoint);
/// The point of the item's plane, in the window's pixels.
QPointF WorldToScreen(const QQuickItem& plane, QPointF worldPoint);
/// The world point of the item's own position, the centre of its rectangle, on the plane of another item.
QPointF CentreOf(const QQuickItem& item, const QQuickItem& plane);

/// Whether the screen point lies within the radius, in world units, of the world point of the plane.
bool Touches(const QQuickItem& plane, QPointF screenPoint, QPointF worldPoint, qreal radius);

} // namespace GameWorld
