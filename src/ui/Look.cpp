/*
 * Gives QML tinted icons, an application font and the scale of the stage. InstallLook hands the
 * icon provider to the engine, which calls requestImage when a layout needs an icon; Stage passes
 * on Screen's scale and its change signal.
 */
#include "Look.h"

#include "platform/engine/Assets.h"
#include "platform/engine/Screen.h"

#include <QGuiApplication>
#include <QPainter>
#include <QQuickImageProvider>
#include <QSvgRenderer>

namespace {

/// Draws "image://icon/NAME/AARRGGBB". Tinting here works with every scene graph; a shader would not.
class IconProvider final : public QQuickImageProvider {
public:
    IconProvider()
        : QQuickImageProvider(Image)
    {
    }

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override
    {
        QSvgRenderer icon(":/icons/" + id.section('/', 0, 0) + ".svg");
        if (!icon.isValid())
            return {};
        *size = requestedSize.isEmpty() ? icon.defaultSize() : requestedSize;
        QImage image(*size, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels, and the tint below relies on zero alpha wherever
        // the icon draws nothing.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        icon.render(&painter);
        // SourceIn drops the icon's own colours but keeps its coverage: a half-covered pixel takes
        // the tint at half strength.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(image.rect(), QColor('#' + id.section('/', 1)));
        return image;
    }
};

} // namespace

void InstallLook()
{
    QFont font("Noto Sans");
    QFont::insertSubstitution(font.family(), "Noto Sans CJK SC");
    font.setHintingPreference(
        QFont::PreferNoHinting); // The stage is scaled, which hinted letter widths do not survive.
    QGuiApplication::setFont(font);
    // The engine takes ownership of the provider.
    Assets::Instance().Qml().addImageProvider("icon", new IconProvider);
}

Stage::Stage()
{
    connect(Screen::Instance().Stage(), &QQuickItem::scaleChanged, this, &Stage::scaleChanged);
}

qreal Stage::scale() const
{
    return Screen::Instance().Stage()->scale();
}
