/*
 * Fills the home page's two kinds of course block with cards from the object pool. Both give back
 * their old cards, use a surplus record to decide whether the way to more shows, drop that record
 * and spawn the rest. An area block requests its own courses, while the other block is handed
 * them. Both expect at most Shown + 1 records, because just one is taken off.
 */
#include "HomeBlocks.h"

#include "backend/KorvatoWebAPI.h"
#include "shell/pools/KorvatoObjectPool.h"
#include "training/catalogue/CourseToShowItemUI.h"

#include <QQuickItem>

namespace {

void SpawnCards(const QString& poolName, QQuickItem* parent, const QList<CourseToShowInfo>& courses)
{
    for (const CourseToShowInfo& record : courses) {
        QQuickItem* const card = KorvatoObjectPool::Instance()->Spawn(poolName, parent);
        if (CourseToShowItemUI* const info = card ? GetComponent<CourseToShowItemUI>(card) : nullptr)
            info->SetCourseToShowInfo(record);
    }
}

} // namespace

void HomePageCourseModulesData::SethomePageList(const HomePageListDataItem& area)
{
    _homePageList = area;
    titleCN.setText(area.areaName);
    titleEN.setText(area.areaEnglishName);
    // Stays hidden until the reply has shown whether there are more courses.
    UIButton.setActive(false);
    cards.setStatus(LoadState::Loading);
    // One more than the block shows, which says whether there are more.
    KorvatoWebAPI::GetHomePageCourse(Shown + 1, area.uuid, 1,
                                     WhileAlive([this](const CourseToShowListInfo& reply) { ShowCourses(reply.data); }),
                                     WhileAlive([this](const ResponseData&) { cards.setStatus(LoadState::Fail); }));
}

void HomePageCourseModulesData::ShowCourses(QList<CourseToShowInfo> courses)
{
    // Old cards go first, or a second reply would add its cards to them. Seven records then give
    // the button and six cards.
    Recycle();
    UIButton.setActive(courses.size() > Shown);
    if (courses.size() > Shown)
        courses.removeLast();
    cards.setStatus(courses.isEmpty() ? LoadState::SuccessNotData : LoadState::Success);
    SpawnCards(course, content, courses);
}

void HomePageCourseModulesData::Recycle()
{
    // Cards return under the name in course, the one they were spawned with, so course must not
    // change while they show.
    if (content)
        KorvatoObjectPool::Instance()->UnSpawnAllChild(course, content);
}

void B02_CollectionAndHistory::Fill(const QString& title, const QString& emptyText, QList<CourseToShowInfo> courses)
{
    Recycle();
    tital.setText(title);
    const bool none = courses.isEmpty();
    nullText.setActive(none);
    nullImage.setActive(none);
    if (none) {
        nullText.setText(emptyText);
        detailsButton.setActive(false);
        return;
    }
    detailsButton.setActive(courses.size() > Shown);
    if (courses.size() > Shown)
        courses.removeLast();
    SpawnCards(course, content, courses);
}

void B02_CollectionAndHistory::Recycle()
{
    if (content)
        KorvatoObjectPool::Instance()->UnSpawnAllChild(course, content);
}
