#pragma once

#include <QPointF>
#include <QRectF>

#include <vector>

/// The number of points of the full-body model: 0 is the nose, 11 to 32 are shoulders to toes, left (odd) and right.
inline constexpr int PoseLandmarkCount = 33;

/// A point of the body, from 0 to 1 across the picture with y downward. z has the scale of x; negative is nearer.
struct NormalizedLandmark {
    float x = 0;
    float y = 0;
    float z = 0;
    float visibility = 0; ///< How likely it is that nothing hides the point.
    float presence = 0;   ///< How likely it is that the point lies inside the picture.
};

using NormalizedLandmarkList = std::vector<NormalizedLandmark>;

/// Where a person was found, from 0 to 1 across the picture. A score of 0 marks the empty detection.
struct Detection {
    float score = 0;
    QRectF face;
    QPointF hipCenter;
    QPointF bodyTip; ///< Beyond the head, on a circle round the whole body.
};
