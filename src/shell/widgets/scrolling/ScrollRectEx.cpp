#include "ScrollRectEx.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QQuickItem>
#include <QStyleHints>

bool ScrollRectEx::RouteToParent(bool horizontal, bool vertical, QPointF movement)
{
    const qreal across = std::abs(movement.x()), along = std::abs(movement.y());
    return (!horizontal && across > along) || (!vertical && across < along);
}

void ScrollRectEx::OnBeginDrag(QPointF movement)
{
    const bool route = RouteToParent(horizontal, vertical, movement);
    if (std::exchange(routeToParent, route) != route)
        emit routeToParentChanged();
}

void ScrollRectEx::OnEndDrag()
{
    if (std::exchange(routeToParent, false))
        emit routeToParentChanged();
}

void ScrollRectEx::Awake()
{
    connect(this, &ScrollRectEx::directionsChanged, this, &ScrollRectEx::ApplyDirections);
    ApplyDirections();
    // Sees the presses and moves that reach the area, and those that its children pass up.
    item()->installEventFilter(this);
}

void ScrollRectEx::ApplyDirections()
{
    // Flickable.HorizontalFlick is 1, VerticalFlick 2, HorizontalAndVerticalFlick 3.
    item()->setProperty("flickableDirection", (horizontal ? 1 : 0) | (vertical ? 2 : 0));
}

bool ScrollRectEx::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        m_pressedAt = static_cast<QMouseEvent*>(event)->scenePosition();
        m_decided = false;
        break;
    case QEvent::MouseMove:
        if (m_pressedAt && !m_decided) {
            const QPointF movement = static_cast<QMouseEvent*>(event)->scenePosition() - *m_pressedAt;
            if (std::max(std::abs(movement.x()), std::abs(movement.y()))
                >= QGuiApplication::styleHints()->startDragDistance()) {
                m_decided = true;
                OnBeginDrag(movement);
            }
        }
        break;
    case QEvent::MouseButtonRelease:
    case QEvent::UngrabMouse:
        m_pressedAt.reset();
        OnEndDrag();
        break;
    default: break;
    }
    return false;
}
