#include "PlayReplayVideo.h"

#include "motion/model/TimeStamps.h"
#include "shell/GameEntry.h"
#include "training/video/VideoManager.h"
#include "ui/text/Format.h"

using namespace Korvato;

PlayReplayVideo::PlayReplayVideo(QObject* parent)
    : ReplayView(parent)
{
    Reset();
}

void PlayReplayVideo::Reset()
{
    m_data = {};
    AccuracyText.setText({});
    StartTimeText.setText({});
    EndTimeText.setText({});
}

QString PlayReplayVideo::TimeSpanString(const QString& stamp)
{
    const long long micro = EngineUtils::CvtTime2TimeSpan(stamp).count();
    const long long seconds = micro / 1'000'000;
    QString text = Format::HoursClock(double(seconds % 86400));
    // Whole days lead with "d.", as they do in a time span's text; a stamp holds none.
    if (seconds >= 86400)
        text.prepend(QString::number(seconds / 86400) + ".");
    if (const long long ticks = micro % 1'000'000 * 10)
        text += QString(".%1").arg(ticks, 7, 10, QChar('0'));
    return text;
}

void PlayReplayVideo::SetData(UIViewForm*, const std::any& data)
{
    const auto* clip = std::any_cast<ReplayData>(&data);
    if (!clip)
        return;
    m_data = *clip;
    AccuracyText.setText(QString::number(clip->Accuracy, 'f', 0));
    // On the page a clip's times read as a clock, like the video's; the span text with its fraction is no reading.
    StartTimeText.setText(Format::Clock(double(EngineUtils::CvtTime2TimeSpan(clip->StartTime).count()) / 1e6));
    EndTimeText.setText(Format::Clock(double(EngineUtils::CvtTime2TimeSpan(clip->EndTime).count()) / 1e6));
}

void PlayReplayVideo::Show()
{
    if (!m_data.RecordVideoPath.isEmpty())
        GameEntry::Video->PlayVideo(m_data.RecordVideoPath, true);
    ResetLayout();
}

void PlayReplayVideo::Hide()
{
    GameEntry::Video->Stop();
}
