#include "MatchEngine.h"

#include "motion/model/SSIData.h"
#include "platform/engine/Log.h"

#include <algorithm>
#include <cmath>

namespace Korvato::MatchEngine {

namespace {

constexpr std::size_t BoneCount = EngineDefine::FullBodyBones.size();

float BandFactor(int degrees)
{
    constexpr std::pair<int, float> bands[] = {{10, 1.f}, {30, 0.75f}, {50, 0.5f}, {70, 0.25f}};
    for (const auto& [limit, factor] : bands) {
        if (degrees <= limit)
            return factor;
    }
    return 0;
}

AnglesScore Score(const BoneAngles& user, const BoneAngles& reference, float (*factor)(int degrees))
{
    const auto codes = AbsAngle(user, reference);
    AnglesScore result(BoneCount);
    for (std::size_t bone = 0; bone < BoneCount; ++bone) {
        const int code = codes[bone];
        float raw = code == UndefinedReferenceBone ? 0.5f : 0;
        if (code >= 0)
            raw = float(180 - code) / 180.f * factor(code);
        result.scores[bone] = {float(std::nearbyint(double(raw) * 100) / 100), user.at(bone).Reliability};
    }
    return result;
}

} // namespace

std::array<int, BoneCount> AbsAngle(const BoneAngles& pAngles, const BoneAngles& vAngles)
{
    if (vAngles.size() > std::min(BoneCount, pAngles.size()))
        throw Error("The reference pose has more bones than can be compared");

    // A bone that the reference lacks is as undefined as one it does not know, and earns no full marks.
    std::array<int, BoneCount> codes{};
    codes.fill(UndefinedReferenceBone);
    std::ranges::transform(vAngles, pAngles, codes.begin(), [](const BoneAngle& reference, const BoneAngle& user) {
        if (reference.Angle == 0)
            return UndefinedReferenceBone;
        if (user.Angle == 0)
            return UndefinedUserBone;
        const int difference = int(std::fmod(std::abs(user.Angle - reference.Angle), 360.f));
        return std::min(difference, 360 - difference);
    });
    return codes;
}

AnglesScore AngleScore(const BoneAngles& pAngles, const BoneAngles& vAngles)
{
    return Score(pAngles, vAngles, BandFactor);
}

AnglesScore AngleScore(const PhotoSSIData& pssi, const PhotoSSIData& vssi)
{
    return AngleScore(pssi.angle, vssi.angle);
}

std::optional<AnglesScore> AngleScore(const PhotoSSIData* pssi, const SSIData* vssi)
{
    if (!pssi || !vssi || !vssi->Data.contains(pssi->strmp))
        return std::nullopt;
    return AngleScore(pssi->angle, vssi->Data.at(pssi->strmp).angle);
}

AnglesScore AngleScoreSource(const BoneAngles& pAngles, const BoneAngles& vAngles)
{
    return Score(pAngles, vAngles, [](int) { return 1.f; });
}

std::optional<AnglesScore> AngleTotalScore(std::span<const AnglesScore> partScores)
{
    if (partScores.empty())
        return std::nullopt;
    AnglesScore total(partScores.front().scores.size());
    for (std::size_t bone = 0; bone < total.scores.size(); ++bone) {
        ScoreAndReliability& mean = total.scores[bone];
        for (const AnglesScore& part : partScores) {
            mean.Score += part.scores.at(bone).Score;
            mean.Reliability += part.scores.at(bone).Reliability;
        }
        mean.Score /= float(partScores.size());
        mean.Reliability /= float(partScores.size());
    }
    return total;
}

bool AnglesMatch(const AnglesScore& anglesScore, float successScore, EBones bones)
{
    for (std::size_t bone = 0; bone < BoneCount; ++bone) {
        if ((int(bones) & (1 << bone)) && anglesScore.scores.at(bone).Score < successScore)
            return false;
    }
    return bones != EBones::None;
}

bool AnglesMatch(const AnglesScore& anglesScore, float successScore, bool fullBody)
{
    return AnglesMatch(anglesScore, successScore, fullBody ? EBones::FullBody : EBones::UpBody);
}

bool AnglesMatch(const BoneAngles& pAngles, const BoneAngles& vAngles, float successScore, bool fullBody)
{
    return AnglesMatch(AngleScoreSource(pAngles, vAngles), successScore, fullBody);
}

float BodyReliability(const KeyPoints& keyPoints, bool fullBody)
{
    using Points = std::span<const int>;
    const Points selected = fullBody ? Points(EngineDefine::Fullbodypoints) : Points(EngineDefine::Upbodypoints);
    float sum = 0;
    for (const int point : selected)
        sum += keyPoints.at(point).Reliability;
    return sum / float(selected.size()) * 100;
}

float BodyReliability(const PhotoSSIData& ssi, bool fullBody)
{
    return BodyReliability(ssi.keypoints, fullBody);
}

float BodyTotalReliability(std::span<const PhotoSSIPtr> photoSSIDatas, bool fullBody)
{
    float sum = 0;
    for (const PhotoSSIPtr& frame : photoSSIDatas)
        sum += frame ? BodyReliability(*frame, fullBody) : 0;
    return photoSSIDatas.empty() ? 0 : sum / float(photoSSIDatas.size());
}

std::vector<std::pair<int, float>> GetPartScoreRateK(const std::vector<float>& feedBackRatio, bool isMotion)
{
    if (feedBackRatio.size() > BoneCount)
        throw Error("There are more ratios than bones");

    std::vector<std::pair<int, float>> rates;
    for (const float ratio : feedBackRatio)
        rates.emplace_back(int(rates.size()), ratio);
    std::ranges::stable_sort(rates, {}, [isMotion](const auto& rate) { return isMotion ? -rate.second : rate.second; });
    for (std::size_t rank = 0; rank < rates.size(); ++rank)
        rates[rank].second = EngineDefine::PartScoreRate[rank];
    return rates;
}

float BodyTotalAngleScore(std::span<const PhotoSSIPtr> photoSSIDatas, const SSIData& sSIData,
                          const std::vector<float>& ratio, const BreakPointData& breakpoint, int breakpointIndex)
{
    std::vector<AnglesScore> frames;
    for (const PhotoSSIPtr& pose : photoSSIDatas) {
        if (auto score = AngleScore(pose.get(), &sSIData))
            frames.push_back(std::move(*score));
    }
    const std::optional<AnglesScore> mean = AngleTotalScore(frames);
    if (!mean)
        return 0;

    float total = 0;
    for (const auto& [bone, weight] : GetPartScoreRateK(ratio, breakpoint.Data.at(breakpointIndex).IsMotion()))
        total += weight * mean->scores[bone].Score;
    return total;
}

} // namespace Korvato::MatchEngine
