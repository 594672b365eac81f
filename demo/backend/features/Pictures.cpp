/*
 * Draws share cards, icon tiles and SVG files into images in memory and returns them as PNG bytes.
 * ShareCard and Tile hand a painting function to Draw, which prepares the gradient background,
 * runs the function and encodes the result; Drawing renders at the SVG's own size without that
 * background. An empty byte array tells the caller that Drawing or Tile had no file to show.
 */
#include "Pictures.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

namespace {

const QColor Background(0x242A38);
const QColor Accent(0xED5141);
const QColor Muted(0xA9AEBA);

QByteArray Draw(QSize size, const QColor& from, const QColor& to, const std::function<void(QPainter&)>& paint)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(0, 0, 0, size.height());
    gradient.setStops({{0, from}, {1, to}});
    // A new QImage holds uninitialised pixels, so the gradient has to cover the whole image before
    // paint adds anything.
    painter.fillRect(image.rect(), gradient);
    paint(painter);
    painter.end();

    QBuffer png;
    image.save(&png, "PNG");
    return png.data();
}

void DrawText(QPainter& painter, const QRect& box, const QString& text, int size, QFont::Weight weight,
              const QColor& colour)
{
    // The size of -1 leaves the point size unset, because the pixel size set next must fit fixed
    // boxes. The second family supplies the Chinese characters.
    QFont font(QStringList{"Noto Sans", "Noto Sans CJK SC"}, -1, weight);
    font.setPixelSize(size);
    painter.setFont(font);
    painter.setPen(colour);
    // The metrics are those of the font set above, so setFont must come first. Text wider than the
    // box ends in an ellipsis.
    painter.drawText(box, Qt::AlignCenter, painter.fontMetrics().elidedText(text, Qt::ElideRight, box.width()));
}

} // namespace

QByteArray Pictures::ShareCard(const Card& card)
{
    return Draw({720, 1080}, Background.lighter(135), Background.darker(130), [&](QPainter& painter) {
        DrawText(painter, {40, 70, 640, 70}, card.title, 44, QFont::Bold, Qt::white);
        DrawText(painter, {40, 140, 640, 50}, card.name, 30, QFont::Normal, Muted);
        painter.setPen(QPen(Accent, 22, Qt::SolidLine, Qt::RoundCap));
        // Qt counts arcs in sixteenths of a degree, anticlockwise from three o'clock. Starting at
        // -50 and sweeping 280 degrees ends at 230, which leaves an 80-degree gap centred at the
        // bottom.
        painter.drawArc(QRect(150, 260, 420, 420), -50 * 16, 280 * 16);
        // The card must hold at least one figure, since first() may not be called on an empty
        // list.
        DrawText(painter, {180, 370, 360, 160}, card.figures.first().second, 120, QFont::Bold, Qt::white);
        DrawText(painter, {180, 525, 360, 50}, card.figures.first().first, 32, QFont::Normal, Muted);

        const auto others = card.figures.mid(1);
        // The remaining figures share 640 pixels: two get 320 each, three get 213. The max avoids
        // a division by zero when there is only the large figure.
        QRect column(40, 740, 640 / std::max(1, int(others.size())), 90);
        for (const auto& [caption, value] : others) {
            DrawText(painter, column, value, 64, QFont::Bold, Qt::white);
            DrawText(painter, column.translated(0, 65), caption, 28, QFont::Normal, Muted);
            column.translate(column.width(), 0);
        }
        DrawText(painter, {40, 960, 640, 60}, "KORVATO", 36, QFont::Black, Accent);
    });
}

QByteArray Pictures::Drawing(const QString& path)
{
    QFile file(path);
    if (!file.open(QFile::ReadOnly))
        return {};
    QSvgRenderer renderer(file.readAll());
    if (!renderer.isValid())
        return {};
    QImage image(renderer.defaultSize(), QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    painter.end();
    QBuffer png;
    image.save(&png, "PNG");
    return png.data();
}

QByteArray Pictures::Tile(const QString& icon, const QColor& colour)
{
    QFile file(":/backend/icons/" + icon + ".svg");
    if (!file.open(QFile::ReadOnly))
        return {};
    // The icon is drawn on its own, with no surrounding text colour to inherit, so currentColor is
    // replaced by white in the SVG source. In the tile its 180 pixels are centred, with 102 on
    // either side.
    QSvgRenderer renderer(file.readAll().replace("currentColor", "white"));
    return Draw({384, 384}, colour.lighter(115), colour.darker(125),
                [&](QPainter& painter) { renderer.render(&painter, QRectF(102, 102, 180, 180)); });
}
