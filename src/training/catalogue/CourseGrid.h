#pragma once

#include "backend/records/CatalogueRecords.h"
#include "platform/engine/Behaviour.h"
#include "shell/widgets/lists/KorvatoPagedListAdapter.h"

/// The cards of a list page in a recycling grid, so that a long list builds rows only for what is on screen. The
/// page asks for its pages itself; the grid only holds what came.
namespace CourseGrid {

/// The grid's list under the page's item, by the grid's name; none when the layout has no such grid.
KorvatoPagedListAdapter* Find(QQuickItem* page, const QString& gridName);
/// Every card goes.
void Clear(KorvatoPagedListAdapter* list);
/// The courses follow the cards already listed.
void Append(KorvatoPagedListAdapter* list, const QList<CourseToShowInfo>& courses);
/// How many cards it holds.
int Count(const KorvatoPagedListAdapter* list);

} // namespace CourseGrid
