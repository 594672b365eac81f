#pragma once

#include "motion/model/EngineDefine.h"

#include <QPointF>
#include <QStringList>

#include <array>
#include <optional>

/// Where a figure's joints lie, in pixels, in the order of Korvato::KeyPointIndex.
using Joints = std::array<QPointF, Korvato::KeyPointIndex::Count>;

/// How a figure that faces the viewer holds its body. Angles are degrees; left and right are the figure's own.
struct Stance {
    /// The directions of a limb's two bones: 0 hangs down, 90 points outward, 180 up, and -90 across the body.
    struct Limb {
        double upper = 0;
        double lower = 0;
    };

    static QStringList Names();
    static std::optional<Stance> Named(const QString& name);

    /// Part of the way (0 to 1) to another stance.
    Stance Toward(const Stance& other, double share) const;
    Stance Mirrored() const;
    /// The joints of a figure that is `height` tall when it stands, with its lower foot on the floor at that point.
    Joints Place(QPointF floor, double height) const;

    Limb leftArm{12, 8};
    Limb rightArm{12, 8};
    Limb leftLeg{5, 3};
    Limb rightLeg{5, 3};
    double lean = 0;  ///< Of the trunk, toward the figure's left.
    double shift = 0; ///< Of the whole figure toward its left, as a share of its height.
    double lift = 0;  ///< Off the floor, likewise.
};

/// Bends one arm of placed joints so that the point `beyond` past the wrist, along the forearm, lands on the target
/// (pixels): the shoulder stays, the elbow bends outward and down as a person's does, and a target out of reach gets
/// the arm stretched straight toward it.
void ReachFor(Joints& joints, bool leftArm, QPointF target, double beyond = 0);
