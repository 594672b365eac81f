#include "Test.h"

#include "platform/engine/Log.h"
#include "platform/engine/Screen.h"

#include <QCursor>
#include <QMouseEvent>

void Test::Awake()
{
    QQuickWindow& window = Screen::Instance().Window();
    SetPointer(window.mapFromGlobal(QCursor::pos()));
    window.installEventFilter(this);
}

void Test::OnDestroy()
{
    Screen::Instance().Window().removeEventFilter(this);
}

bool Test::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::HoverMove:
        if (const auto* pointer = static_cast<QPointerEvent*>(event); !pointer->points().isEmpty())
            SetPointer(pointer->points().first().position());
        break;
    default: break;
    }
    return Behaviour::eventFilter(watched, event);
}

void Test::SetPointer(QPointF windowPosition)
{
    const QPointF position(windowPosition.x(), Screen::Instance().Window().height() - windowPosition.y());
    if (position != m_pointer) {
        m_pointer = position;
        emit pointerChanged();
    }
}

void Test::Update()
{
    Log::Error(QString("Test: the pointer is at %1, %2").arg(m_pointer.x()).arg(m_pointer.y()));
}

void Test::LateUpdate()
{
    // Pixels from the lower left, as the quad is given, to the window's coordinates from the top and on to the parent.
    const qreal windowHeight = Screen::Instance().Window().height();
    const QRectF inWindow(Quad.x(), windowHeight - Quad.y() - Quad.height(), Quad.width(), Quad.height());
    QQuickItem* const parent = item()->parentItem();
    const QRectF local = parent ? parent->mapRectFromScene(inWindow) : inWindow;
    item()->setPosition(local.topLeft());
    item()->setSize(local.size());
    item()->setZ(1000);
}
