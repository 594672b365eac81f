/*
 * Turns the fit of five body points into a score, the score into a judgment, and the judgment into
 * a sound and a display. Check takes points off for each target missed and hands the rest to
 * Score, which stores the judgment before it tells the music and score managers. Either manager
 * may be absent, and the other still gets its call.
 */
#include "JudgmentManager.h"

#include "ScoreManager.h"
#include "WallSpace.h"
#include "games/wall/music/MusicManager.h"

#include <QVector2D>

#include <limits>

namespace WallComing {

namespace {

/// How far the user's point lies from the target; a point the skeleton lacks lies outside every radius.
float DistanceTo(QVector3D target, PointsName point)
{
    const std::optional<QVector3D> user = WallSpace::SkeletonPoint(point);
    return user ? JudgmentManager::Distance(target, *user) : std::numeric_limits<float>::infinity();
}

} // namespace

void JudgmentManager::Awake()
{
    instance = this;
}

void JudgmentManager::OnDestroy()
{
    // An instance that has registered since then keeps its place.
    if (instance == this)
        instance = nullptr;
}

float JudgmentManager::Distance(QVector3D current1, QVector3D current2)
{
    return QVector2D(current1.x() - current2.x(), current1.y() - current2.y()).length();
}

void JudgmentManager::Check(QVector3D nose, QVector3D leftHand, QVector3D rightHand, QVector3D leftFoot,
                            QVector3D rightFoot, bool mirror)
{
    using P = PointsName;
    // The full score is the sum of the weights: nose 1, each hand 2, each foot 1. One missed foot
    // leaves 6, one missed hand 5, and a missed hand and foot 4.
    int score = 7;
    // A radius itself still counts as a hit.
    if (DistanceTo(nose, PointsName::nose) > judgmentDistanceNose)
        score -= 1;
    if (DistanceTo(leftHand, mirror ? P::left_hand : P::right_hand) > judgmentDistanceHand)
        score -= 2;
    if (DistanceTo(rightHand, mirror ? P::right_hand : P::left_hand) > judgmentDistanceHand)
        score -= 2;
    if (DistanceTo(leftFoot, mirror ? P::left_foot : P::right_foot) > judgmentDistanceFoot)
        score -= 1;
    if (DistanceTo(rightFoot, mirror ? P::right_foot : P::left_foot) > judgmentDistanceFoot)
        score -= 1;
    Score(score);
}

Judgment JudgmentManager::JudgmentOf(int score)
{
    if (score >= 7)
        return Judgment::excellent;
    if (score == 6)
        return Judgment::great;
    if (score == 5)
        return Judgment::good;
    // Takes everything below 5, so two missed feet still rate good, but a third missed target of
    // any kind does not.
    return Judgment::miss;
}

void JudgmentManager::Score(int score)
{
    judgment = JudgmentOf(score);
    if (MusicManager* const music = MusicManager::instance) {
        switch (judgment) {
        case Judgment::excellent: music->Play(AudioType::PassAudio); break;
        case Judgment::great:
        case Judgment::good: music->Play(AudioType::GoodAudio); break;
        case Judgment::miss: music->Play(AudioType::MissAudio); break;
        }
    }
    if (ScoreManager* const scores = ScoreManager::instance)
        scores->Show(judgment);
}

} // namespace WallComing
