/*
 * Paints a rounded picture over a coloured ground, taking image and colour from the bound field
 * first and from the item's own properties otherwise. Changes to the field, the properties, the
 * item's size or the stage's scale end in Repaint, which sizes the texture and schedules paint.
 */
#include "Picture.h"

#include "platform/engine/Screen.h"

#include <QPainter>
#include <QQmlContext>
#include <QQmlFile>

Picture::Picture(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &Picture::fieldChanged, this, &Picture::BindField);
    connect(this, &Picture::sourceChanged, this, [this] {
        // The context resolves a relative source against its QML file; without a context the
        // address is used as it stands. The file is read here once, not on every paint.
        const QQmlContext* const context = qmlContext(this);
        m_packaged = QImage(QQmlFile::urlToLocalFileOrQrc(context ? context->resolvedUrl(source()) : source()));
        Repaint();
    });
    for (const auto changed : {&Picture::colorChanged, &Picture::radiusChanged, &Picture::cropChanged})
        connect(this, changed, this, &Picture::Repaint);
    for (const auto changed : {&QQuickItem::widthChanged, &QQuickItem::heightChanged})
        connect(this, changed, this, &Picture::Repaint);
    connect(Screen::Instance().Stage(), &QQuickItem::scaleChanged, this, &Picture::Repaint);
}

void Picture::BindField()
{
    // The connections below have this object as their context, so replacing it cuts all those to
    // the previous field at once.
    m_binding = std::make_unique<QObject>();
    if (const ImageState* state = field()) {
        if (objectName().isEmpty())
            setObjectName(state->objectName());
        setVisible(state->active());
        connect(state, &ImageState::activeChanged, m_binding.get(), [this] { setVisible(field()->active()); });
        connect(state, &ImageState::imageChanged, m_binding.get(), [this] { Repaint(); });
        connect(state, &ImageState::colorChanged, m_binding.get(), [this] { Repaint(); });
        // Cleared directly, so that paint does not read a destroyed field.
        connect(state, &QObject::destroyed, m_binding.get(), [this] { m_field = nullptr; });
    }
    Repaint();
}

void Picture::Repaint()
{
    // As many pixels as the window shows, not as the layout counts.
    setTextureSize((size() * Screen::Instance().Stage()->scale()).toSize().expandedTo({1, 1}));
    update();
}

void Picture::paint(QPainter* painter)
{
    painter->setPen(Qt::NoPen);
    // A field colour with zero alpha counts as not set.
    painter->setBrush(field() && field()->color().alpha() > 0 ? field()->color() : color());
    painter->drawRoundedRect(boundingRect(), radius(), radius());

    const QImage image = field() && !field()->image().isNull() ? field()->image() : m_packaged;
    if (image.isNull())
        return;
    // A 200 by 100 image in a 100 by 100 item becomes 200 by 100 with crop, its sides cut off
    // below, and 100 by 50 without.
    QRectF target({},
                  QSizeF(image.size()).scaled(size(), crop() ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio));
    target.moveCenter(boundingRect().center());

    // Scaled beforehand, since a brush samples too coarsely when it shrinks a picture by more than half.
    const QSize pixels = painter->deviceTransform().mapRect(target).size().toSize().expandedTo({1, 1});
    QBrush brush(image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    // The brush starts at the item's origin in device pixels; this moves it to the target and
    // scales it back to item units.
    brush.setTransform(QTransform::fromTranslate(target.x(), target.y())
                           .scale(target.width() / pixels.width(), target.height() / pixels.height()));
    painter->setBrush(brush);
    // The intersection puts the round corners on the visible part, so an uncropped picture is
    // rounded at its own edges.
    painter->drawRoundedRect(target & boundingRect(), radius(), radius());
}
