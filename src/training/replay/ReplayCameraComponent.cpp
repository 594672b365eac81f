/*
 * Gathers the skeletons, texts and look of a replay and paints them into one picture: the camera
 * with the user's skeleton at the left, two skeleton cards and two numbers at the right. DrawBones
 * stores the skeletons, and Picture takes a snapshot of them with the current camera frame, texts,
 * colours and sizes. Paint works from that snapshot without going back to the component. Points
 * are fractions of the camera picture, and sizes scale with the height of the output.
 */
#include "ReplayCameraComponent.h"

#include "motion/capture/PoseControlComponent.h"
#include "motion/model/EngineDefine.h"
#include "motion/previews/CameraPreviews.h"
#include "shell/GameEntry.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

using namespace Korvato;

namespace {

/// Key points span the camera picture, which is four wide by three high.
constexpr double PictureAspect = 4.0 / 3.0;
/// The product mark's side, in heading sizes.
constexpr double MarkScale = 1.5;

// Indexes the points without a check, so the caller first makes sure that they reach the hips.
QVector3D HipCentre(const KeyPoints& points)
{
    return (points[KeyPointIndex::RightHip].Position + points[KeyPointIndex::LeftHip].Position) / 2;
}

// At least one pixel, because Qt does not accept a pixel size of zero or less: 0.3 rounds to 0 and
// becomes 1.
QFont Font(double pixels, bool bold = false)
{
    QFont font = QGuiApplication::font();
    font.setPixelSize(std::max(1, int(std::lround(pixels))));
    font.setBold(bold);
    return font;
}

QImage TintedIcon(const QString& name, int size, QColor colour)
{
    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QSvgRenderer svg(":/icons/" + name + ".svg");
    QPainter painter(&icon);
    svg.render(&painter);
    // SourceIn keeps the icon's alpha and replaces its colour. This is why the image starts
    // transparent: on an opaque ground the whole square would be tinted.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(icon.rect(), colour);
    return icon;
}

/// Where a point of a skeleton lies: the mirror view that the user sees of themselves.
QPointF Mirrored(const KeyPoint& point, bool mirrored)
{
    const double x = point.Position.x();
    return {mirrored ? 1 - x : x, point.Position.y()};
}

} // namespace

void ReplaySkeleton::Draw(const KeyPoints& keyPoints, bool flipX, bool flipY)
{
    // As the overlays on the pages do: flipY counts the points' y downward, as the picture does.
    points = keyPoints;
    // As positions are fractions, mirroring is 1 minus the value: 0.2 becomes 0.8. The loop
    // changes the stored copy, and the caller's points stay as they are.
    for (KeyPoint& point : points) {
        if (flipX)
            point.Position.setX(1 - point.Position.x());
        if (!flipY)
            point.Position.setY(1 - point.Position.y());
    }
}

ReplayCameraComponent::ReplayCameraComponent(QObject* parent)
    : FrameworkComponent(parent)
{
}

// Defaulted here, where QSvgRenderer is a complete type, which a std::unique_ptr needs in order to
// delete it.
ReplayCameraComponent::~ReplayCameraComponent() = default;

void ReplayCameraComponent::Awake()
{
    // Without an icon m_mark stays null, and Picture then leaves the mark's image null as well.
    if (!KorvatoIcon.isEmpty())
        m_mark = std::make_unique<QSvgRenderer>(KorvatoIcon);
}

void ReplayCameraComponent::StartReplay()
{
    // Picture asks for the camera stream only once this is set.
    _cameraImg = true;
    if (item())
        item()->setVisible(true);
}

void ReplayCameraComponent::StopReplay()
{
    if (item())
        item()->setVisible(false);
}

bool ReplayCameraComponent::IsShown() const
{
    return item() && item()->isVisible();
}

// Stores the skeletons twice, as captured and after normalising. The order matters:
// NormalizeOntoReference rewrites the user's points in place, so CameraDraw has to take them first
// to lie on the camera picture, and PsCameraDraw afterwards to lie on the coach. The caller's
// camera points come back changed.
void ReplayCameraComponent::DrawBones(const KeyPoints* videoKeyPoint, KeyPoints* cameraKeyPoint)
{
    constexpr bool flipX = false;
    constexpr bool flipY = true;
    CameraDraw.shown = cameraKeyPoint != nullptr;
    if (cameraKeyPoint)
        CameraDraw.Draw(*cameraKeyPoint, flipX, flipY);
    if (videoKeyPoint)
        VideoDraw.Draw(*videoKeyPoint, flipX, flipY);
    NormalizeOntoReference(videoKeyPoint, cameraKeyPoint);
    if (videoKeyPoint)
        PsVideoDraw.Draw(*videoKeyPoint, flipX, flipY);
    if (cameraKeyPoint)
        PsCameraDraw.Draw(*cameraKeyPoint, flipX, flipY);
}

// Scales the user to the reference's torso length, then moves them so that the hips coincide. With
// torsos of 0.3 and 0.15 the factor is 2, and user hips at (0.4, 0.6) go to (0.8, 1.2); for
// reference hips at (0.5, 0.6) the shift is then (-0.3, -0.6).
void ReplayCameraComponent::NormalizeOntoReference(const KeyPoints* reference, KeyPoints* user)
{
    // Both need hips and a mid-shoulder point.
    constexpr std::size_t needed = KeyPointIndex::LeftHip + 1;
    if (!reference || !user || reference->size() < needed || user->size() < needed)
        return;
    const QVector3D referenceHips = HipCentre(*reference);
    // The test below is written as a negated "greater than" so that a NaN length is turned away
    // too: every comparison with NaN is false.
    const float userTorso = (HipCentre(*user) - (*user)[KeyPointIndex::MidShoulder].Position).length();
    // A user whose hips and shoulders coincide has no size to scale from.
    if (!(userTorso > 0) || !std::isfinite(userTorso))
        return;
    const float factor = (referenceHips - (*reference)[KeyPointIndex::MidShoulder].Position).length() / userTorso;
    for (KeyPoint& point : *user)
        point.Position *= factor;
    // Scaling works from the origin and moves the hips as well, so the shift can be measured only
    // after it.
    const QVector3D shift = referenceHips - HipCentre(*user);
    for (KeyPoint& point : *user)
        point.Position += shift;
}

ReplayPicture ReplayCameraComponent::Picture(QSize size) const
{
    ReplayPicture picture;
    picture.m_size = size;
    picture.CameraDraw = CameraDraw;
    picture.VideoDraw = VideoDraw;
    picture.PsVideoDraw = PsVideoDraw;
    picture.PsCameraDraw = PsCameraDraw;
    // Without a playing stream m_camera stays null, and the painting shows the plain surface in
    // its place.
    const CameraStream* const stream = _cameraImg ? CameraCorrectedTexture::webTexture() : nullptr;
    if (stream && stream->IsPlaying()) {
        picture.m_camera = stream->Picture();
        picture.m_cameraUpsideDown = stream->VerticallyMirrored();
    }
    picture.m_mirrored = PoseControlComponent::MirrorUserImage;
    picture.m_avatar = Icon.image();
    picture.m_userName = UserName.text();
    picture.m_kcal = Kcal.text();
    picture.m_accuracy = Accuracy.text();
    // The texts are matched to the fields by position, so the order here has to follow their
    // declaration.
    picture.m_words = {GameEntry::GetLocalText("Coach"),           GameEntry::GetLocalText("You and the coach"),
                       GameEntry::GetLocalText("Calories burned"), GameEntry::GetLocalText("kcal"),
                       GameEntry::GetLocalText("Accuracy"),        GameEntry::GetLocalText("Korvato")};
    picture.m_ground = m_ground;
    picture.m_surface = m_surface;
    picture.m_raised = m_raised;
    picture.m_scrim = m_scrim;
    picture.m_accent = m_accent;
    picture.m_reference = m_reference;
    picture.m_text = m_text;
    picture.m_textSecondary = m_textSecondary;
    picture.m_fontCaption = m_fontCaption;
    picture.m_fontHeading = m_fontHeading;
    picture.m_fontHeadline = m_fontHeadline;
    picture.m_space = m_space;
    picture.m_radius = m_radius;
    picture.m_stroke = m_stroke;
    // The renderer of the mark stays on this thread; the picture takes a drawing of it.
    const int mark = int(std::lround(m_fontHeading * size.height() / 1080.0 * MarkScale));
    if (m_mark && m_mark->isValid() && mark > 0) {
        // The drawing is kept between calls and made anew only when its size in pixels changes. A
        // heading size of 40 at a height of 540 gives 40 * 0.5 * 1.5 = 30 pixels.
        if (m_markPicture.width() != mark) {
            m_markPicture = QImage(mark, mark, QImage::Format_ARGB32_Premultiplied);
            m_markPicture.fill(Qt::transparent);
            QPainter painter(&m_markPicture);
            painter.setRenderHint(QPainter::Antialiasing);
            m_mark->render(&painter);
        }
        picture.m_mark = m_markPicture;
    }
    return picture;
}

// Lays out the camera at the left and a column of four panels at the right: coach, pair, calories,
// accuracy. At 1920 x 1080 with a space of 24 the camera is 1440 wide and the column 432, the
// cards are 324 high and the numbers 156 each.
QImage ReplayPicture::Paint() const
{
    const QSize size = m_size;
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(m_ground);
    // An empty size gives a null image, on which a painter cannot begin.
    if (size.isEmpty())
        return picture;
    QPainter painter(&picture);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);

    // The sizes of the look are in units of the stage's short side.
    const double unit = size.height() / 1080.0;
    const double width = size.width();
    const double height = size.height();
    const double space = m_space * unit;
    const double cameraWidth = std::min(width * 0.75, height * PictureAspect);
    const QRectF camera(0, 0, cameraWidth, height);
    PaintCamera(painter, camera);
    PaintHeader(painter, camera.adjusted(space, space, -space, -space), unit);
    PaintMark(painter, camera.adjusted(space, space, -space, -space), unit);

    const QRectF column(cameraWidth + space, space, width - cameraWidth - 2 * space, height - 2 * space);
    // The cards keep the camera's proportions unless the height runs short. Each then gets 34% of
    // what the three gaps leave, so that about a third remains for the two numbers.
    const double cardHeight = std::min(column.width() / PictureAspect, (column.height() - 3 * space) * 0.34);
    const QRectF coach(column.topLeft(), QSizeF(column.width(), cardHeight));
    const QRectF pair = coach.translated(0, cardHeight + space);
    PaintCard(painter, coach, unit, m_words.coach, {{&VideoDraw, m_reference}});
    // These two skeletons can share a card because normalising has put them at one size and on the
    // same hips. The user's comes second and lies on top.
    PaintCard(painter, pair, unit, m_words.pair, {{&PsVideoDraw, m_reference}, {&PsCameraDraw, m_accent}});

    const double numbersTop = pair.bottom() + space;
    const double numberHeight = (column.bottom() - numbersTop - space) / 2;
    const QRectF calories(column.left(), numbersTop, column.width(), numberHeight);
    PaintNumber(painter, calories, unit, m_kcal, m_words.calories, m_words.kcal);
    PaintNumber(painter, calories.translated(0, numberHeight + space), unit, m_accuracy, m_words.accuracy, "%");
    return picture;
}

void ReplayPicture::PaintCamera(QPainter& painter, const QRectF& area) const
{
    painter.save();
    painter.setClipRect(area);
    painter.fillRect(area, m_surface);
    const QImage& frame = m_camera;
    const double aspect = frame.isNull() ? PictureAspect : double(frame.width()) / std::max(1, frame.height());

    // The picture covers the area, centred, in the mirror view that the pages show too; the skeleton goes with it.
    const double scale = std::max(area.width() / aspect, area.height());
    // Maps the unit square onto the covering picture; the step written last applies to a point
    // first. A 16:9 frame in an area of 810 x 1080 gets a scale of 1080, becomes 1920 wide and
    // loses 555 at each side.
    QTransform place;
    place.translate(area.center().x(), area.center().y());
    place.scale(scale * aspect, scale);
    place.translate(-0.5, -0.5);
    // In Qt's product the left matrix applies first, so x becomes 1 - x while still a fraction,
    // before the picture is placed.
    if (m_mirrored)
        place = QTransform(-1, 0, 0, 1, 1, 0) * place;
    if (!frame.isNull()) {
        // A copy, because the vertical flip concerns the frame's rows only; the skeleton's points
        // already count downward.
        QTransform picture = place;
        if (m_cameraUpsideDown)
            picture = QTransform(1, 0, 0, -1, 0, 1) * picture;
        painter.setTransform(picture);
        painter.drawImage(QRectF(0, 0, 1, 1), frame);
        // Back to plain coordinates: PaintSkeleton maps the points itself, so that its line widths
        // are not stretched along with the picture.
        painter.resetTransform();
    }
    if (CameraDraw.shown)
        PaintSkeleton(painter, CameraDraw.points, place, m_accent, m_stroke * 3 * area.height() / 1080, 1);
    painter.restore();
}

// The name is cut with an ellipsis at 60% of the area's width. With an empty name the pill is as
// wide as it is high, and its rounding makes it a circle around the avatar.
void ReplayPicture::PaintHeader(QPainter& painter, const QRectF& area, double unit) const
{
    const double avatar = m_fontHeading * unit * 2;
    const double padding = m_space * unit / 2;
    const QFont font = Font(m_fontHeading * unit, true);
    const QFontMetricsF metrics(font);
    const QString name = metrics.elidedText(m_userName, Qt::ElideRight, area.width() * 0.6);
    const double nameWidth = name.isEmpty() ? 0 : metrics.horizontalAdvance(name) + padding * 2;
    const QRectF pill(area.topLeft(), QSizeF(avatar + padding * 2 + nameWidth, avatar + padding * 2));

    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_scrim);
    painter.drawRoundedRect(pill, pill.height() / 2, pill.height() / 2);

    const QRectF face(pill.left() + padding, pill.top() + padding, avatar, avatar);
    QPainterPath circle;
    circle.addEllipse(face);
    painter.setBrush(m_raised);
    painter.drawPath(circle);
    const QImage& icon = m_avatar;
    if (!icon.isNull()) {
        painter.setClipPath(circle);
        // Cover the circle, cropping the longer side.
        const double side = std::min(icon.width(), icon.height());
        // An icon of 300 x 200 gives a side of 200 and a source that starts at (50, 0).
        const QRectF source((icon.width() - side) / 2, (icon.height() - side) / 2, side, side);
        painter.drawImage(face, icon, source);
        // The name lies to the right of the circle and would be clipped away otherwise.
        painter.setClipping(false);
    } else {
        const int size = int(avatar * 0.6);
        painter.drawImage(face.center() - QPointF(size, size) / 2, TintedIcon("person-fill", size, m_textSecondary));
    }

    painter.setFont(font);
    painter.setPen(m_text);
    painter.drawText(QRectF(face.right() + padding, pill.top(), nameWidth, pill.height()), Qt::AlignVCenter, name);
    painter.restore();
}

void ReplayPicture::PaintMark(QPainter& painter, const QRectF& area, double unit) const
{
    const double size = m_fontHeading * unit * MarkScale;
    const double padding = m_space * unit / 2;
    const QFont font = Font(m_fontHeading * unit, true);
    const QString& name = m_words.product;
    const double nameWidth = QFontMetricsF(font).horizontalAdvance(name);
    // The width adds up to a padding before the mark, one between mark and name, and one and a
    // half after the name. The text's rectangle takes one padding of that, so rounding cannot cut
    // the last letter.
    const QRectF pill(area.left(), area.bottom() - size - padding * 2, size + nameWidth + padding * 3.5,
                      size + padding * 2);

    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_scrim);
    painter.drawRoundedRect(pill, pill.height() / 2, pill.height() / 2);
    const QRectF mark(pill.left() + padding, pill.top() + padding, size, size);
    if (!m_mark.isNull())
        painter.drawImage(mark, m_mark);
    painter.setFont(font);
    painter.setPen(m_text);
    painter.drawText(QRectF(mark.right() + padding, pill.top(), nameWidth + padding, pill.height()), Qt::AlignVCenter,
                     name);
    painter.restore();
}

// Draws the caption, then the skeletons in two passes: the first measures all the shown ones
// together, the second draws them with one common transform, so that they keep their place
// relative to each other.
void ReplayPicture::PaintCard(QPainter& painter, const QRectF& area, double unit, const QString& caption,
                              const std::vector<std::pair<const ReplaySkeleton*, QColor>>& skeletons) const
{
    const double padding = m_space * unit / 2;
    const double radius = m_radius * unit;
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_surface);
    painter.drawRoundedRect(area, radius, radius);

    const QFont font = Font(m_fontCaption * unit);
    painter.setFont(font);
    painter.setPen(m_textSecondary);
    const double captionHeight = QFontMetricsF(font).height();
    const QRectF captionArea(area.left() + padding * 2, area.top() + padding, area.width() - padding * 4,
                             captionHeight);
    painter.drawText(captionArea, Qt::AlignLeft | Qt::AlignVCenter,
                     QFontMetricsF(font).elidedText(caption, Qt::ElideRight, captionArea.width()));

    // The skeletons are fitted together into the card, at the picture's proportions, so that a user who stands far
    // from the camera still fills it.
    double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
    for (const auto& [skeleton, colour] : skeletons) {
        if (!skeleton->shown)
            continue;
        for (const KeyPoint& point : skeleton->points) {
            const QPointF at = Mirrored(point, m_mirrored);
            // Widths are measured in picture heights, like y, so that one scale for both axes
            // keeps the figure's proportions.
            left = std::min(left, at.x() * PictureAspect);
            right = std::max(right, at.x() * PictureAspect);
            top = std::min(top, at.y());
            bottom = std::max(bottom, at.y());
        }
    }
    // With no point measured, left stays above right and the bounds are empty, so the card shows
    // its caption alone.
    QRectF bounds = left <= right ? QRectF(QPointF(left, top), QPointF(right, bottom)) : QRectF();
    const QRectF drawing(area.left() + padding, captionArea.bottom() + padding / 2, area.width() - padding * 2,
                         area.bottom() - captionArea.bottom() - padding * 1.5);
    if (bounds.isValid() && drawing.height() > 0) {
        // The margin, in picture heights, leaves room for the joints' discs around the outermost
        // points. Bounds of 0.38 x 0.88 become 0.5 x 1.0, and a drawing area of 400 x 250 then
        // gives a scale of min(800, 250) = 250.
        bounds = bounds.marginsAdded(QMarginsF(0.06, 0.06, 0.06, 0.06));
        const double scale = std::min(drawing.width() / bounds.width(), drawing.height() / bounds.height());
        // Read from the last step to the first: a point is mirrored if needed, widened to picture
        // heights, centred on the bounds, scaled, and moved to the middle of the drawing area.
        QTransform place;
        place.translate(drawing.center().x(), drawing.center().y());
        place.scale(scale, scale);
        place.translate(-bounds.center().x(), -bounds.center().y());
        place.scale(PictureAspect, 1);
        // The points were mirrored to measure them; the painter mirrors them again in the same way.
        if (m_mirrored)
            place = QTransform(-1, 0, 0, 1, 1, 0) * place;
        painter.setClipRect(area);
        for (const auto& [skeleton, colour] : skeletons) {
            if (skeleton->shown)
                PaintSkeleton(painter, skeleton->points, place, colour, m_stroke * 2 * unit, 1.6);
        }
    }
    painter.restore();
}

// Draws the caption above and, in the room below it, the value with its unit on one baseline. The
// value starts at the headline size or the height of the room, whichever is smaller, and shrinks
// until it fits the width together with the unit.
void ReplayPicture::PaintNumber(QPainter& painter, const QRectF& area, double unit, const QString& value,
                                const QString& caption, const QString& unitName) const
{
    const double padding = m_space * unit / 2;
    const double radius = m_radius * unit;
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_surface);
    painter.drawRoundedRect(area, radius, radius);

    const QFont captionFont = Font(m_fontCaption * unit);
    const QFontMetricsF captionMetrics(captionFont);
    const QRectF captionArea(area.left() + padding * 2, area.top() + padding, area.width() - padding * 4,
                             captionMetrics.height());
    painter.setFont(captionFont);
    painter.setPen(m_textSecondary);
    painter.drawText(captionArea, Qt::AlignLeft | Qt::AlignVCenter,
                     captionMetrics.elidedText(caption, Qt::ElideRight, captionArea.width()));

    // No value yet reads as a dash, not as a zero that was never measured.
    const bool known = !value.isEmpty();
    const QString shown = known ? value : QString::fromUtf8("\u2014");
    const QString unitShown = known ? unitName : QString();
    const double unitWidth = unitShown.isEmpty() ? 0 : captionMetrics.horizontalAdvance(unitShown) + padding / 2;
    const double room = area.bottom() - captionArea.bottom() - padding;
    double pixels = std::min<double>(m_fontHeadline * unit, room);
    // Each round of the loop takes off a tenth, as from 100 to 90 to 81, and the font has to be
    // measured again because widths do not scale exactly. The loop ends at 8 pixels or less even
    // if the text is still too wide.
    QFont valueFont = Font(pixels, true);
    // A long number gets smaller rather than cut.
    while (QFontMetricsF(valueFont).horizontalAdvance(shown) + unitWidth > captionArea.width() && pixels > 8)
        valueFont = Font(pixels *= 0.9, true);
    const QFontMetricsF valueMetrics(valueFont);
    // Centres the box from ascent to descent in the room: with an ascent of 80 and a descent of 20
    // the baseline lies 30 below the middle, and the text reaches 50 to either side.
    const double baseline = captionArea.bottom() + room / 2 + (valueMetrics.ascent() - valueMetrics.descent()) / 2;
    painter.setFont(valueFont);
    painter.setPen(m_text);
    painter.drawText(QPointF(captionArea.left(), baseline), shown);
    painter.setFont(captionFont);
    painter.setPen(m_textSecondary);
    painter.drawText(QPointF(captionArea.left() + valueMetrics.horizontalAdvance(shown) + padding / 2, baseline),
                     unitShown);
    painter.restore();
}

// Draws the bones and then the joints of one skeleton. The points go through place, while width is
// already in the painter's units and is used as given. Parts whose points are absent are left out,
// so a short or empty list is no error.
void ReplayPicture::PaintSkeleton(QPainter& painter, const KeyPoints& points, const QTransform& place, QColor colour,
                                  double width, double head) const
{
    // Does not check the index; each loop asks has() first.
    const auto at = [&](int index) {
        return place.map(QPointF(points[std::size_t(index)].Position.x(), points[std::size_t(index)].Position.y()));
    };
    const auto has = [&](int index) { return index >= 0 && std::size_t(index) < points.size(); };
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const BoneRow& bone : EngineDefine::DrawBones) {
        if (!has(bone.from) || !has(bone.to.first) || !has(bone.to.second))
            continue;
        // A bone ends midway between its two target points; a row that names the same point twice
        // ends at that point.
        painter.drawLine(at(bone.from), (at(bone.to.first) + at(bone.to.second)) / 2);
    }
    // The joints come after all the bones, so that their filled discs cover the line ends.
    painter.setPen(QPen(colour, width / 2));
    painter.setBrush(m_text);
    for (const JointRow& joint : EngineDefine::DrawBonePoints) {
        if (!has(joint.first) || !has(joint.second))
            continue;
        const QPointF centre = (at(joint.first) + at(joint.second)) / 2;
        // In a small drawing the head stands out, so that the figure reads at a glance.
        const double radius = width * (joint.first == KeyPointIndex::Nose ? head : 0.75);
        // With a width of 4 and a head factor of 1.6 the nose gets a radius of 6.4 and the other
        // joints 3.
        painter.drawEllipse(centre, radius, radius);
    }
    painter.restore();
}
