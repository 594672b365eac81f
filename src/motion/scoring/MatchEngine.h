#pragma once

#include "motion/model/EngineDefine.h"
#include "motion/model/PoseData.h"

#include <optional>
#include <span>

namespace Korvato {

struct BreakPointData;
struct SSIData;

/// Says how well the user's pose (p) matches a reference pose (v), bone by bone.
namespace MatchEngine {

inline constexpr int UndefinedReferenceBone = -1;
inline constexpr int UndefinedUserBone = -2;

/// For each bone the whole degrees (0 to 180) between the two directions, or one of the two codes above.
std::array<int, EngineDefine::FullBodyBones.size()> AbsAngle(const BoneAngles& pAngles, const BoneAngles& vAngles);

/// Banded scores: nearly full within 10 degrees, a quarter less for each further 20, and 0 beyond 70.
AnglesScore AngleScore(const BoneAngles& pAngles, const BoneAngles& vAngles);
AnglesScore AngleScore(const PhotoSSIData& pssi, const PhotoSSIData& vssi);
/// Against the recording's frame of the same stamp; none when there is no such frame.
std::optional<AnglesScore> AngleScore(const PhotoSSIData* pssi, const SSIData* vssi);
/// Scores that fall evenly from 1 to 0 over 180 degrees.
AnglesScore AngleScoreSource(const BoneAngles& pAngles, const BoneAngles& vAngles);
/// Each bone's mean over the frames; none when there are none.
std::optional<AnglesScore> AngleTotalScore(std::span<const AnglesScore> partScores);

/// Whether every selected bone reaches the score. Selecting no bone never matches.
bool AnglesMatch(const AnglesScore& anglesScore, float successScore, EBones bones);
bool AnglesMatch(const AnglesScore& anglesScore, float successScore, bool fullBody);
/// By the scores of AngleScoreSource.
bool AnglesMatch(const BoneAngles& pAngles, const BoneAngles& vAngles, float successScore, bool fullBody);

/// The mean reliability of the whole or the upper body's points, 0 to 100.
float BodyReliability(const KeyPoints& keyPoints, bool fullBody);
float BodyReliability(const PhotoSSIData& ssi, bool fullBody);
float BodyTotalReliability(std::span<const PhotoSSIPtr> photoSSIDatas, bool fullBody);

/// Pairs of bone and weight, heaviest first: in motion the largest ratio weighs most, otherwise the smallest.
std::vector<std::pair<int, float>> GetPartScoreRateK(const std::vector<float>& feedBackRatio, bool isMotion);
/// The weighted score of a segment, 0 to 1; 0 when the recording has none of its frames.
float BodyTotalAngleScore(std::span<const PhotoSSIPtr> photoSSIDatas, const SSIData& sSIData,
                          const std::vector<float>& ratio, const BreakPointData& breakpoint, int breakpointIndex);

} // namespace MatchEngine

} // namespace Korvato
