#pragma once

#include "Stance.h"

#include <QColor>
#include <QRectF>

class QPainter;

struct Outfit {
    static Outfit Coach();
    static Outfit Performer();

    QColor skin;
    QColor hair;
    QColor shirt;
    QColor trousers;
    QColor shoes;
    bool bun = false;
};

struct Room {
    static Room Studio();
    static Room Home();

    QColor wall;
    QColor floor;
    QColor mat;
};

/// Paints a person who faces the viewer; the length of the bones gives the size. The pose detector reads the result
/// from a height of 160 pixels in 640 by 480, and needs the filled limbs, the face, the hands and the shoes for that.
void PaintFigure(QPainter& painter, const Joints& joints, const Outfit& outfit);

/// Paints the figure's shadow on the floor at that height.
void PaintShadow(QPainter& painter, const Joints& joints, double floorY);

/// Fills the area with a room. Returns the point of its mat on which a figure stands.
QPointF PaintRoom(QPainter& painter, const QRectF& area, const Room& room);
