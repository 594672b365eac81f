/*
 * Turns named body poses into joint positions in pixels. A table built on first use holds the
 * poses as limb angles, which can be looked up, blended and mirrored without knowing any size.
 * Place then lays the bones end to end from the hips, in shares of the height, and scales them
 * onto a point of the floor. ReachFor bends an arm of that finished result, so it has to come
 * after Place.
 */
#include "Stance.h"

#include <QLineF>
#include <QtMath>

#include <algorithm>
#include <map>

using Point = Korvato::KeyPointIndex;

namespace {

// Lengths, as shares of the height.
constexpr double HalfShoulders = 0.1;
constexpr double HalfHips = 0.055;
constexpr double Trunk = 0.29;
// With straight legs the nose lies at 0.05 + 0.235 + 0.245 + 0.29 + 0.105 = 0.925 of the height;
// the rest is left for the head above it.
constexpr double ShouldersToNose = 0.105;
constexpr double UpperArm = 0.16;
constexpr double Forearm = 0.145;
constexpr double Thigh = 0.245;
constexpr double Shin = 0.235;
constexpr double AnkleHeight = 0.05;

const std::map<QString, Stance>& Table()
{
    static const auto table = [] {
        const auto both = [](Stance::Limb arm, Stance::Limb leg = Stance().leftLeg) {
            return Stance{arm, arm, leg, leg};
        };
        std::map<QString, Stance> stances{
            {"stand", {}},
            {"a-pose", both({45, 45}, {10, 8})},
            {"t-pose", both({90, 90})},
            {"goalpost", both({90, 175})},
            {"arms-up", both({160, 168})},
            {"star", both({135, 138}, {24, 22})},
            {"hands-on-hips", both({42, -42}, {10, 8})},
            {"squat", both({50, 150}, {58, -4})},
        };
        // Written for the left and stored a second time mirrored. An angle above 180 carries an
        // arm past the vertical and over the head, as the right arm does in "bend-left".
        const std::pair<QString, Stance> leftSided[] = {
            {"%1-hand-up", {.leftArm = {160, 170}}},
            {"%1-arm-out", {.leftArm = {90, 90}}},
            {"%1-arm-across", {.leftArm = {-25, -100}}},
            {"%1-knee-up", {{42, -42}, {42, -42}, {78, 0}, {2, 0}, -4}},
            {"lunge-%1", {{90, 90}, {90, 90}, {52, 0}, {36, 36}}},
            {"bend-%1", {{42, -42}, {185, 225}, {12, 10}, {12, 10}, 18}},
        };
        for (const auto& [name, stance] : leftSided) {
            stances.emplace(name.arg("left"), stance);
            stances.emplace(name.arg("right"), stance.Mirrored());
        }
        return stances;
    }();
    return table;
}

/// The unit vector that is turned from straight down toward the viewer's right.
QPointF Direction(double degrees)
{
    return {std::sin(qDegreesToRadians(degrees)), std::cos(qDegreesToRadians(degrees))};
}

} // namespace

QStringList Stance::Names()
{
    QStringList names;
    for (const auto& entry : Table())
        names << entry.first;
    return names;
}

std::optional<Stance> Stance::Named(const QString& name)
{
    return Table().contains(name) ? std::optional(Table().at(name)) : std::nullopt;
}

Stance Stance::Toward(const Stance& other, double share) const
{
    // Angles blend as plain numbers and do not wrap: halfway from 170 to -100 is 35, so the bone
    // swings down past the side. A field missing from the two lists below would keep its default.
    Stance result;
    for (const auto limb : {&Stance::leftArm, &Stance::rightArm, &Stance::leftLeg, &Stance::rightLeg}) {
        for (const auto bone : {&Limb::upper, &Limb::lower})
            result.*limb.*bone = std::lerp(this->*limb.*bone, other.*limb.*bone, share);
    }
    for (const auto value : {&Stance::lean, &Stance::shift, &Stance::lift})
        result.*value = std::lerp(this->*value, other.*value, share);
    return result;
}

Stance Stance::Mirrored() const
{
    // Limb angles count outward on either side, so they change sides without changing sign; lean
    // and shift point toward the left and have to be negated.
    return {rightArm, leftArm, rightLeg, leftLeg, -lean, -shift, lift};
}

Joints Stance::Place(QPointF floor, double height) const
{
    // Built round the middle of the hips. The figure's left is the viewer's right.
    Joints joints;
    // y grows downward, so 180 degrees is up. A lean of 18 gives about (0.31, -0.95), which tips
    // the head to the viewer's right.
    const QPointF up = Direction(180 - lean);
    const QPointF left = Direction(90 - lean);
    joints[Point::MidShoulder] = up * Trunk;
    joints[Point::Nose] = up * (Trunk + ShouldersToNose);

    // Needs the three joints of a limb to have consecutive indices. Bone angles count from the
    // picture's vertical, so a lean moves the shoulders but does not turn the arms.
    const auto placeLimb = [&](int root, QPointF at, Limb limb, double side, double upperLength, double lowerLength) {
        joints[root] = at;
        joints[root + 1] = at + Direction(side * limb.upper) * upperLength;
        joints[root + 2] = joints[root + 1] + Direction(side * limb.lower) * lowerLength;
    };
    for (const bool isLeft : {true, false}) {
        const double side = isLeft ? 1 : -1;
        const int hip = isLeft ? Point::LeftHip : Point::RightHip;
        placeLimb(isLeft ? Point::LeftShoulder : Point::RightShoulder, up * Trunk + left * side * HalfShoulders,
                  isLeft ? leftArm : rightArm, side, UpperArm, Forearm);
        placeLimb(hip, {side * HalfHips, 0}, isLeft ? leftLeg : rightLeg, side, Thigh, Shin);
        // isLeft adds 0 or 1, so a left point must directly follow its right one in the enum.
        joints[Point::RightEye + isLeft] = joints[Point::Nose] + up * 0.017 + left * side * 0.02;
        joints[Point::RightEar + isLeft] = joints[Point::Nose] + up * 0.008 + left * side * 0.046;
        joints[Point::RightFootTip + isLeft] = joints[hip + 2] + QPointF(side * 0.025, AnkleHeight - 0.01);
    }

    // The lower foot has the larger y and sets the ground. In "stand" the sole is about 0.529
    // below the hips and the nose 0.924 above the floor; in "squat" the sole is at 0.414, so the
    // nose sinks to 0.809.
    const double sole = std::max(joints[Point::LeftAnkle].y(), joints[Point::RightAnkle].y()) + AnkleHeight;
    for (QPointF& joint : joints)
        joint = floor + (joint + QPointF(shift, -sole - lift)) * height;
    return joints;
}

void ReachFor(Joints& joints, bool leftArm, QPointF target, double beyond)
{
    const int shoulder = leftArm ? Point::LeftShoulder : Point::RightShoulder;
    const QPointF root = joints[shoulder];
    const double upper = QLineF(root, joints[shoulder + 1]).length();
    const double forearm = QLineF(joints[shoulder + 1], joints[shoulder + 2]).length();
    const double lower = forearm + beyond;
    const QPointF toTarget = target - root;
    const double length = std::hypot(toTarget.x(), toTarget.y());
    const QPointF along = length > 1e-9 ? toTarget / length : QPointF(0, 1);
    // The figure's left arm is on the viewer's right: it bends the other way round.
    const QPointF outward = leftArm ? QPointF(-along.y(), along.x()) : QPointF(along.y(), -along.x());
    // The law of cosines, with the distance kept where a triangle exists.
    const double distance = std::clamp(length, std::abs(upper - lower) + 1e-6, upper + lower - 1e-6);
    // With bones of 32 and 29 and a target 40 away, the elbow lies 22.3 along the line to the
    // target and 23.0 beside it. The clamp above keeps the divisor from being zero.
    const double onLine = (upper * upper - lower * lower + distance * distance) / (2 * distance);
    const double offLine = std::sqrt(std::max(0.0, upper * upper - onLine * onLine));
    const QPointF elbow = root + along * onLine + outward * offLine;
    const QPointF end = root + along * distance;
    const QPointF forearmDirection = (end - elbow) / QLineF(elbow, end).length();
    joints[shoulder + 1] = elbow;
    // The lower bone was lengthened by `beyond` for the triangle; the wrist goes back to the true
    // forearm length on the same line.
    joints[shoulder + 2] = elbow + forearmDirection * forearm;
}
