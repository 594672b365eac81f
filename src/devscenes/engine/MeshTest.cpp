#include "MeshTest.h"

#include "platform/engine/Screen.h"

QSizeF MeshTest::Cover(QSizeF view)
{
    return Picture.scaled(view, Qt::KeepAspectRatioByExpanding);
}

void MeshTest::LateUpdate()
{
    SceneCamera* const camera = m_camera ? m_camera.data() : SceneCamera::Main();
    if (!camera)
        return;
    const QSizeF view = camera->ViewSize(m_distance, camera->Aspect());
    if (!(view.height() > 0))
        return;
    const QSizeF size = Cover(view);
    if (size != m_worldSize) {
        m_worldSize = size;
        emit worldSizeChanged();
    }

    // The camera's object is its view on the screen, or the whole window while it has no size.
    const QQuickItem* const lens = camera->item();
    const QQuickWindow& window = Screen::Instance().Window();
    const QRectF viewRect = lens && lens->width() > 0 && lens->height() > 0
                              ? lens->mapRectToScene(lens->boundingRect())
                              : QRectF(0, 0, window.width(), window.height());
    const qreal pixelsPerUnit = viewRect.height() / view.height();
    QRectF shown({}, size * pixelsPerUnit);
    shown.moveCenter(viewRect.center());
    QQuickItem* const parent = item()->parentItem();
    const QRectF local = parent ? parent->mapRectFromScene(shown) : shown;
    item()->setPosition(local.topLeft());
    item()->setSize(local.size());
}
