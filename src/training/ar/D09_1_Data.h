#pragma once

#include <QVector3D>

/// Where the user placed the coach, handed from the placement page to the AR training: the size slider's value and
/// the coach picture's position in the page.
struct D09_1_Data {
    float scale = 1;
    QVector3D offsetPosition;
};
