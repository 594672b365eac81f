/*
 * Turns a course's videos into pooled rows and passes their clicks on to the group's events.
 * CreateItem sends the old rows back to the pool, spawns new ones and hands each its video through
 * SetInfo, which fills the row and connects its toggle and buttons. Those listeners raise the
 * group's events with the row as argument, so a handler can read Info and Index from it.
 */
#include "CourseSecitionGroup.h"

#include "backend/analytics/AnalyticsEvents.h"
#include "platform/engine/SceneObjects.h"
#include "platform/engine/Screen.h"
#include "shell/pools/KorvatoObjectPool.h"

int DurationSeconds(const QString& duration)
{
    const QStringList parts = duration.trimmed().split(':');
    if (parts.size() != 3)
        return 0;
    double seconds = 0;
    for (const QString& part : parts) {
        bool ok = false;
        const double value = part.trimmed().toDouble(&ok);
        if (!ok || value < 0 || !std::isfinite(value))
            return 0;
        // Base 60 from the left: "01:02:03" gives 1, then 62, then 3723. A fraction of a second is
        // cut off at the return.
        seconds = seconds * 60 + value;
    }
    return seconds < double(std::numeric_limits<int>::max()) ? int(seconds) : 0;
}

void CourseSectionItem::RemoveListeners()
{
    for (const QMetaObject::Connection& listener : m_listeners)
        disconnect(listener);
    m_listeners.clear();
}

void CourseSectionItem::SetInfo(const TKorvatoVideo& video, bool selected, ToggleGroup* group)
{
    // The old listeners go before the toggle is set and the new ones come after it, so filling a
    // reused row raises no selection and a click is not answered twice.
    RemoveListeners();
    Info = video;
    Toggle.setIsOn(selected);
    if (group)
        group->Add(&Toggle);
    Name.setText(video.videoName);
    Duration.setText(video.GetFormatDuration());
    SmartTag.setActive(video.HasSmartMode());
    ARTag.setActive(video.HasARMode());
    RankBtn.setActive(video.haveRank());
    ExplainBtn.setActive(!video.videoResolveTeachingList.isEmpty());
    m_listeners.push_back(Toggle.OnValueChanged(this, [this](bool on) {
        if (on && SecitionGroup)
            SecitionGroup->OnSelectCourseItemEvent.Raise(this);
    }));
    m_listeners.push_back(RankBtn.OnClick(this, [this] {
        if (SecitionGroup)
            SecitionGroup->OnRankClickEvent.Raise(this);
        Screen::Instance().setNeverSleep(true);
    }));
    m_listeners.push_back(ExplainBtn.OnClick(this, [this] {
        if (SecitionGroup)
            SecitionGroup->OnExplainClickEvent.Raise(this);
    }));
}

void CourseSecitionGroup::CreateItem(const QList<TKorvatoVideo>& videos)
{
    CousrseSectionItems = videos;
    toggleGroup.Clear();
    KorvatoObjectPool* const pool = KorvatoObjectPool::Instance();
    if (!pool || !item())
        return;
    pool->UnSpawnAllChild(RowTemplate, item());
    for (qsizetype i = 0; i < videos.size(); ++i) {
        QQuickItem* const object = pool->Spawn(RowTemplate, item());
        CourseSectionItem* const row = object ? GetComponent<CourseSectionItem>(object) : nullptr;
        if (!row)
            continue;
        row->SecitionGroup = this;
        // Counts videos, not spawned rows: when a row cannot be had and is skipped, the later ones
        // still match their places in CousrseSectionItems.
        row->Index = int(i);
        row->SetInfo(videos[i], i == 0, &toggleGroup);
    }
    // The first row was selected without an event, so its name and length are recorded here.
    if (!videos.isEmpty()) {
        CourseBPM::courseBarName = videos.first().videoName;
        CourseBPM::courseBarTime = float(DurationSeconds(videos.first().duration));
    }
}

std::vector<CourseSectionItem*> CourseSecitionGroup::Rows() const
{
    std::vector<CourseSectionItem*> rows;
    if (!item())
        return rows;
    for (const QQuickItem* child : item()->childItems()) {
        if (CourseSectionItem* const row = GetComponent<CourseSectionItem>(child))
            rows.push_back(row);
    }
    return rows;
}
