#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <array>

namespace Korvato {
Q_NAMESPACE
QML_NAMED_ELEMENT(EBones)

/// Bit i selects row i of EngineDefine::FullBodyBones.
enum class EBones : int {
    None = 0,
    Head = 1,
    Body = 2,
    LeftBigArm = 4,
    leftSmallArm = 8,
    RightBigArm = 16,
    RightSmallArm = 32,
    LeftBigLeg = 64,
    RightBigLeg = 128,
    leftSmallLeg = 256,
    RightSmallLeg = 512,
    UpBody = 63,
    FullBody = 1023,
};
Q_ENUM_NS(EBones)

constexpr EBones operator|(EBones a, EBones b)
{
    return EBones(int(a) | int(b));
}

/// The order of a pose's key points. Left and right are the person's own.
struct KeyPointIndex {
    enum : int {
        Nose,
        MidShoulder,
        RightShoulder,
        RightElbow,
        RightWrist,
        LeftShoulder,
        LeftElbow,
        LeftWrist,
        RightHip,
        RightKnee,
        RightAnkle,
        LeftHip,
        LeftKnee,
        LeftAnkle,
        RightEye,
        LeftEye,
        RightEar,
        LeftEar,
        RightFootTip,
        LeftFootTip,
        Count,
    };
};

/// A place on the body: one key point, or the midpoint of two.
struct JointRow {
    constexpr JointRow(int point)
        : JointRow(point, point)
    {
    }
    constexpr JointRow(int first, int second)
        : first(first)
        , second(second)
    {
    }

    int first;
    int second;
};

/// A bone, or a line of a skeleton overlay.
struct BoneRow {
    int from;
    JointRow to;
};

/// The fixed tables of the pose model. Their entries are values of KeyPointIndex.
namespace EngineDefine {

// clang-format off
/// The ten scored bones, in the order of the EBones bits.
inline constexpr auto FullBodyBones = std::to_array<BoneRow>({
    {1, 0}, {1, {8, 11}}, {5, 6}, {6, 7}, {2, 3}, {3, 4}, {11, 12}, {8, 9}, {12, 13}, {9, 10}});
inline constexpr auto UpBodyBones = std::to_array<BoneRow>({
    {1, 0}, {1, {8, 11}}, {5, 6}, {6, 7}, {2, 3}, {3, 4}});
/// The lines of an overlay: the scored bones, then shoulders and hips.
inline constexpr auto DrawBones = std::to_array<BoneRow>({
    {1, 0}, {1, {8, 11}}, {5, 6}, {6, 7}, {2, 3}, {3, 4}, {11, 12}, {8, 9}, {12, 13}, {9, 10},
    {1, 2}, {1, 5}, {8, {8, 11}}, {11, {8, 11}}});
inline constexpr auto DrawBonePoints = std::to_array<JointRow>({
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, {8, 11}});

inline constexpr std::array Fullbodypoints{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
inline constexpr std::array Upbodypoints{0, 1, 2, 3, 4, 5, 6, 7, 8, 11};

/// Each key point's share in the centre of gravity. They sum to 1; face and foot tips weigh nothing.
inline constexpr std::array<float, 21> Weights{
    0.0706f, 0.4270f, 0.0336f, 0.0228f, 0.0084f, 0.0336f, 0.0228f, 0.0084f,
    0.1158f, 0.0527f, 0.0179f, 0.1158f, 0.0527f, 0.0179f};
/// The weight of a bone in a segment's score, by rank. They sum to 1.
inline constexpr std::array PartScoreRate{0.19f, 0.17f, 0.15f, 0.13f, 0.11f, 0.09f, 0.07f, 0.05f, 0.03f, 0.01f};
// clang-format on

} // namespace EngineDefine

} // namespace Korvato
