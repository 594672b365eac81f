/*
 * Works out values derived from stored poses and comparisons: a frame's time in seconds from its
 * stamp, and the mean and text form of the bone scores.
 */
#include "PoseData.h"

#include "EngineUtils.h"

namespace Korvato {

float PhotoSSIData::GetTime() const
{
    return EngineUtils::CvtTime2Float(strmp);
}

float AnglesScore::Avg() const
{
    float sum = 0;
    for (const ScoreAndReliability& bone : scores)
        sum += bone.Score;
    // Scores of 0.5 and 1 give 75.
    return sum / float(scores.size()) * 100;
}

QString AnglesScore::ToString() const
{
    const auto text = [](float number) { return QString::number(number, 'g', 7); };
    QString result = "AnglesScore---AvgScore:" + text(Avg());
    for (const ScoreAndReliability& bone : scores)
        result += '\n' + text(bone.Score);
    return result;
}

} // namespace Korvato
