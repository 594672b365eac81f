/*
 * Loops a reference clip by game time. Start reads the file, scales its points and builds
 * m_frames, a time index into SSIData; Update finds the frame due now and draws it when its stamp
 * differs from the one shown. If the file cannot be opened, m_frames stays empty and Update does
 * nothing.
 */
#include "DrawVideoSSI.h"

#include "PoseContent.h"
#include "motion/model/TimeStamps.h"
#include "motion/overlays/DrawBonesUI.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/Log.h"

#include <QFile>

DrawVideoSSI::DrawVideoSSI(QObject* parent)
    : Behaviour(parent)
{
    const QString asset = Assets::Instance().Path(AssetKind::File, DevScenes::PoseAssetRoot + "ssi.data");
    path = asset.isEmpty() ? DevScenes::ContentFolder() + "/ssi.data" : asset;
}

// Works in place, so it must run once per document: (320, 120) becomes (0.5, 0.25), and a second
// pass would shrink that again. z is kept.
void DrawVideoSSI::ToShares(Korvato::SSIData& data)
{
    for (auto& [stamp, frame] : data.Data) {
        for (Korvato::KeyPoint& point : frame.keypoints)
            point.Position = {point.Position.x() / PictureWidth, point.Position.y() / PictureHeight,
                              point.Position.z()};
    }
}

void DrawVideoSSI::Start()
{
    QFile file(path);
    if (!file.open(QFile::ReadOnly)) {
        Log::Error(QString("DrawVideoSSI: cannot read %1: %2").arg(path, file.errorString()));
        setMissing(true);
        return;
    }
    SSIData = Korvato::SSIData::CreateSSIData(file.readAll());
    ToShares(SSIData);
    // The entries point into SSIData.Data, which must not be replaced or changed while m_frames is
    // in use.
    for (const auto& [stamp, frame] : SSIData.Data)
        m_frames.push_back({Korvato::EngineUtils::CvtTime2Float(stamp), stamp, &frame});
    setFrameCount(int(m_frames.size()));
    m_startTime = ToSeconds(FrameLoop::Instance().GameTime());
}

void DrawVideoSSI::Update()
{
    if (m_frames.empty())
        return;
    // Round and round: the clip's time now, from its first stamp to a frame past its last.
    const float first = m_frames.front().time;
    // The extra 0.1 s gives the last frame its time on screen and keeps the divisor of fmod above
    // zero for a clip of one frame. With stamps from 2 s to 5 s the length is 3.1, and 4 s after
    // the start the time is 2.9.
    const float length = m_frames.back().time - first + 0.1f;
    const float time = first + std::fmod(ToSeconds(FrameLoop::Instance().GameTime()) - m_startTime, length);
    // Finds the first frame later than the time, then steps back to the one due: for frames at
    // 2.0, 2.5 and 3.0 and a time of 2.9, that is 2.5.
    auto frame = std::ranges::upper_bound(m_frames, time, {}, &Frame::time);
    if (frame != m_frames.begin())
        --frame;
    if (frame->stamp == stamp())
        return;
    setStamp(frame->stamp);
    const Korvato::KeyPoints& points = frame->pose->keypoints;
    // Upright and unmirrored, as the coach shows it.
    if (VideoDraw && points.size() == std::size_t(Korvato::KeyPointIndex::Count))
        VideoDraw->Draw(&points, false, true);
}
