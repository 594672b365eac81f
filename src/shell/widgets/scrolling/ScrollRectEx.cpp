/*
 * Decides once per drag whether this scroll area or the ones around it may move, by switching
 * `interactive` off on the losing side. An event filter on the window notes a press inside the
 * area, waits until the pointer has moved far enough, and passes that first movement to
 * OnBeginDrag. The end of the gesture, the next press or the destruction of the behaviour switches
 * the held areas on again. The filter consumes no event.
 */
#include "ScrollRectEx.h"

#include <QGuiApplication>
#include <QPointerEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStyleHints>

namespace {

bool IsScrollArea(const QQuickItem* item)
{
    // Recognised by property, which covers Flickable and the views derived from it without naming
    // their C++ types.
    return item->metaObject()->indexOfProperty("flickableDirection") >= 0;
}

} // namespace

bool ScrollRectEx::RouteToParent(bool horizontal, bool vertical, QPointF movement)
{
    const qreal across = std::abs(movement.x()), along = std::abs(movement.y());
    // For a vertical-only area, (12, 5) goes to the parents and (5, 12) stays. Both comparisons
    // are strict, so an exact diagonal such as (8, 8) stays too.
    return (!horizontal && across > along) || (!vertical && across < along);
}

void ScrollRectEx::OnBeginDrag(QPointF movement)
{
    const bool route = RouteToParent(horizontal, vertical, movement);
    // The areas are switched before the signal, so its listeners already find the choice in force.
    Hold(route);
    if (std::exchange(routeToParent, route) != route)
        emit routeToParentChanged();
}

void ScrollRectEx::OnEndDrag()
{
    for (const QPointer<QQuickItem>& area : m_held) {
        if (area)
            area->setProperty("interactive", true);
    }
    m_held.clear();
    m_pressedAt.reset();
    m_decided = false;
    if (std::exchange(routeToParent, false))
        emit routeToParentChanged();
}

void ScrollRectEx::Hold(bool parents)
{
    // The side that does not get the drag is switched off for it, and on again when it ends.
    std::vector<QQuickItem*> others;
    if (parents) {
        others.push_back(item());
    } else {
        for (QQuickItem* up = item()->parentItem(); up; up = up->parentItem()) {
            if (IsScrollArea(up))
                others.push_back(up);
        }
    }
    for (QQuickItem* const area : others) {
        // Only areas that were interactive are switched off and remembered; one that the app had
        // disabled itself is therefore not enabled by OnEndDrag.
        if (area->property("interactive").toBool()) {
            area->setProperty("interactive", false);
            m_held.emplace_back(area);
        }
    }
}

void ScrollRectEx::Awake()
{
    connect(this, &ScrollRectEx::directionsChanged, this, &ScrollRectEx::ApplyDirections);
    ApplyDirections();
    connect(item(), &QQuickItem::windowChanged, this, &ScrollRectEx::WatchWindow);
    WatchWindow();
}

void ScrollRectEx::ApplyDirections()
{
    // Flickable.HorizontalFlick is 1 and VerticalFlick 2.
    item()->setProperty("flickableDirection", (horizontal ? 1 : 0) | (vertical ? 2 : 0));
}

void ScrollRectEx::WatchWindow()
{
    // The filter moves along with the item: it leaves the old window before joining the new one,
    // and the item may have no window for a while.
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = item()->window();
    if (m_window)
        m_window->installEventFilter(this);
}

bool ScrollRectEx::eventFilter(QObject*, QEvent* event)
{
    if (!event->isPointerEvent() || !IsActive())
        return false;
    auto* const pointer = static_cast<QPointerEvent*>(event);
    if (pointer->pointCount() == 0
        || (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseMove
            && event->type() != QEvent::MouseButtonRelease && event->type() != QEvent::TouchBegin
            && event->type() != QEvent::TouchUpdate && event->type() != QEvent::TouchEnd
            && event->type() != QEvent::TouchCancel))
        return false;
    const QPointF at = pointer->point(0).scenePosition();
    if (pointer->isBeginEvent()) {
        // Closes a drag whose end never arrived, which would otherwise leave its areas switched
        // off.
        OnEndDrag();
        // A press elsewhere leaves m_pressedAt empty, so the moves that follow it decide nothing
        // here.
        if (item()->contains(item()->mapFromScene(at)))
            m_pressedAt = at;
    } else if (pointer->isEndEvent() || event->type() == QEvent::TouchCancel) {
        // After the areas have seen the end.
        QMetaObject::invokeMethod(this, &ScrollRectEx::OnEndDrag, Qt::QueuedConnection);
    } else if (m_pressedAt && !m_decided) {
        // Measured from the press, not from the last move, so slow drags add up to the threshold
        // as well.
        const QPointF movement = at - *m_pressedAt;
        if (std::max(std::abs(movement.x()), std::abs(movement.y()))
            >= QGuiApplication::styleHints()->startDragDistance()) {
            // Set for the rest of the gesture: a drag that later turns the other way stays with
            // the side that got it.
            m_decided = true;
            OnBeginDrag(movement);
        }
    }
    return false;
}
