/*
 * Finds a page's grid by name and fills, clears or counts its cards. Courses that arrive before
 * the list is initialized wait in a routine tied to that list, which Clear stops.
 */
#include "CourseGrid.h"

#include "CourseToShowItemUI.h"
#include "platform/engine/SceneObjects.h"

#include <QQuickItem>

namespace {

/// A reply can come before the list has started and made its store.
Routine AppendOnceStarted(QPointer<KorvatoPagedListAdapter> list, QVariantList records)
{
    // The list can be destroyed between frames, so the guarded pointer is tested on each pass and
    // once more before the insert.
    while (list && !list->IsInitialized())
        co_await NextFrame();
    if (list)
        list->InsertItemAtEnd(records);
}

} // namespace

KorvatoPagedListAdapter* CourseGrid::Find(QQuickItem* page, const QString& gridName)
{
    QQuickItem* const grid = page ? page->findChild<QQuickItem*>(gridName) : nullptr;
    return grid ? GetComponent<KorvatoPagedListAdapter>(grid) : nullptr;
}

void CourseGrid::Clear(KorvatoPagedListAdapter* list)
{
    if (!list)
        return;
    StopRoutines(list); // cards still waiting for the list to start
    list->ResetList();
}

void CourseGrid::Append(KorvatoPagedListAdapter* list, const QList<CourseToShowInfo>& courses)
{
    if (!list || courses.isEmpty())
        return;
    // The list takes its records as variants; PagedCourseToShowItem turns them back into courses.
    QVariantList records;
    records.reserve(courses.size());
    for (const CourseToShowInfo& course : courses)
        records << QVariant::fromValue(course);
    if (list->IsInitialized())
        list->InsertItemAtEnd(records);
    else
        StartRoutine(list, AppendOnceStarted(list, std::move(records)));
}

int CourseGrid::Count(const KorvatoPagedListAdapter* list)
{
    return list ? list->ItemCount() : 0;
}
