/*
 * Draws a stylised human figure, its shadow and a simple room with QPainter. PaintRoom returns the
 * point on the floor where a figure should stand; a caller places the joints from that point,
 * paints the shadow, and paints the figure last, since later shapes cover earlier ones.
 * PaintFigure hands the joints to a short-lived Figure, which estimates their height and works in
 * shares of it, so the same constants suit a figure of any size. Figure's parts share one painter
 * and choose their own coordinate frame before they draw.
 */
#include "FigurePainter.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

using Point = Korvato::KeyPointIndex;

namespace {

double Length(QPointF vector)
{
    return std::hypot(vector.x(), vector.y());
}

QPointF Between(QPointF a, QPointF b, double share)
{
    return a + (b - a) * share;
}

QColor Translucent(QColor color, int alpha)
{
    color.setAlpha(alpha);
    return color;
}

/// The standing height that goes with the joints: trunk and legs make 0.77 of it.
double HeightOf(const Joints& joints)
{
    // Relies on hip, knee and ankle having consecutive indexes, as do Leg and Arm for their own
    // chains.
    const auto leg = [&](int hip) {
        return Length(joints[hip + 1] - joints[hip]) + Length(joints[hip + 2] - joints[hip + 1]);
    };
    const QPointF hips = Between(joints[Point::LeftHip], joints[Point::RightHip], 0.5);
    // The longer leg counts, so one leg drawn short does not shrink the whole figure. A trunk of
    // 120 and a leg of 188 give 308 / 0.77 = 400.
    return (Length(joints[Point::MidShoulder] - hips) + std::max(leg(Point::LeftHip), leg(Point::RightHip))) / 0.77;
}

/// Coordinates with their origin at a point and y along a direction.
QTransform Along(QPointF origin, QPointF direction)
{
    // Only the direction's angle is used, so lengths keep their scale. Straight down, (0, 1),
    // gives no rotation; (1, 0) gives a quarter turn that makes local y point right.
    return QTransform::fromTranslate(origin.x(), origin.y()).rotateRadians(std::atan2(-direction.x(), direction.y()));
}

/// Paints in units of the figure's height.
class Figure {
public:
    Figure(QPainter& painter, const Joints& joints, const Outfit& outfit)
        : m_painter(painter)
        , m_joints(joints)
        , m_outfit(outfit)
    {
        // The lower bound keeps the division below finite when the joints coincide.
        const double height = std::max(HeightOf(joints), 1e-3);
        // Dividing the joints and scaling the painter by the same height cancel out: the joints
        // land where the caller put them, while a constant such as 0.049 becomes 19.6 for a height
        // of 400.
        for (QPointF& joint : m_joints)
            joint /= height;
        m_painter.save();
        m_painter.setRenderHint(QPainter::Antialiasing);
        m_painter.setPen(Qt::NoPen);
        m_painter.scale(height, height);
        // Taken after the scaling, and includes whatever transform the caller had set; Use builds
        // on it.
        m_base = m_painter.transform();
    }
    // Balances the save in the constructor, so a copy of this object would restore once too often.
    ~Figure() { m_painter.restore(); }
    Q_DISABLE_COPY_MOVE(Figure)

    void Paint()
    {
        // Back to front: the shirt covers the tops of the legs, the head covers the throat, and
        // the arms come last so that a hand held before the body or face stays visible.
        Leg(Point::RightHip, Point::RightFootTip);
        Leg(Point::LeftHip, Point::LeftFootTip);
        Trunk();
        Head();
        Arm(Point::RightShoulder, -1);
        Arm(Point::LeftShoulder, 1);
    }

private:
    // Replaces the current transform instead of adding to it; the frame applies first, then the
    // base. A part that omits this call would draw in the frame left by the previous one.
    void Use(const QTransform& frame = {}) { m_painter.setTransform(frame * m_base); }

    void Oval(QPointF center, double radiusX, double radiusY, const QBrush& brush)
    {
        m_painter.setBrush(brush);
        m_painter.drawEllipse(center, radiusX, radiusY);
    }

    /// A band that narrows from one end to the other, with square ends.
    void Band(QPointF from, double fromRadius, QPointF to, double toRadius, const QColor& color)
    {
        // With coinciding ends the direction becomes zero and the band has no area, instead of
        // dividing by zero.
        const QPointF along = (to - from) / std::max(Length(to - from), 1e-6);
        const QPointF across(-along.y(), along.x());
        m_painter.setBrush(color);
        m_painter.drawPolygon(QPolygonF(
            {from + across * fromRadius, to + across * toRadius, to - across * toRadius, from - across * fromRadius}));
    }

    void Bone(QPointF from, double fromRadius, QPointF to, double toRadius, const QColor& color)
    {
        // The discs at the ends close the wedge that would open between two bands where a joint
        // bends.
        Band(from, fromRadius, to, toRadius, color);
        Oval(from, fromRadius, fromRadius, color);
        Oval(to, toRadius, toRadius, color);
    }

    void Curve(QPointF from, QPointF control, QPointF to, double width, const QColor& color)
    {
        QPainterPath path(from);
        path.quadTo(control, to);
        // Strokes with a pen of its own, so the painter keeps NoPen for the filled shapes.
        m_painter.strokePath(path, QPen(color, width, Qt::SolidLine, Qt::RoundCap));
    }

    void Leg(int root, int footTip)
    {
        const QPointF hip = m_joints[root], knee = m_joints[root + 1], ankle = m_joints[root + 2];
        const QPointF calf = Between(knee, ankle, 0.3), cuff = Between(knee, ankle, 0.82);
        Use();
        // The bare ankle goes first: its round upper end, radius 0.02, disappears under the
        // trouser end, radius 0.022, painted after it.
        Bone(cuff, 0.02, ankle, 0.017, m_outfit.skin);
        Bone(hip, 0.049, knee, 0.033, m_outfit.trousers);
        Bone(knee, 0.033, calf, 0.033, m_outfit.trousers);
        Band(calf, 0.033, cuff, 0.022, m_outfit.trousers);

        // The shoe is seen from the front, with its toe turned toward the foot's tip.
        Use(QTransform::fromTranslate(ankle.x(), ankle.y()));
        // The shoe is moved to the ankle but not rotated, so it stays upright however the shin
        // leans. A tip 0.04 to the right is limited to 0.025, which moves the sole by 0.6 of that,
        // 0.015, to run from -0.018 to 0.048.
        const double toe = std::clamp(m_joints[footTip].x() - ankle.x(), -0.025, 0.025);
        QPainterPath shoe({-0.02, 0.002});
        shoe.quadTo(0, 0.008, 0.02, 0.002);
        shoe.cubicTo(0.024, 0.02, toe * 0.6 + 0.034, 0.026, toe * 0.6 + 0.033, 0.046);
        shoe.lineTo(toe * 0.6 - 0.033, 0.046);
        shoe.cubicTo(toe * 0.6 - 0.034, 0.026, -0.024, 0.02, -0.02, 0.002);
        m_painter.fillPath(shoe, m_outfit.shoes);
        Bone({toe * 0.6 - 0.029, 0.046}, 0.005, {toe * 0.6 + 0.029, 0.046}, 0.005, m_outfit.shoes.darker(135));
        // The sideways offset grows with y, so the two strokes follow the slant of the shoe.
        for (const double y : {0.016, 0.025})
            Bone({toe * y * 14 - 0.008, y}, 0.0017, {toe * y * 14 + 0.008, y}, 0.0017, m_outfit.shirt);
    }

    void Trunk()
    {
        const QPointF neck = m_joints[Point::MidShoulder];
        const QPointF hips = Between(m_joints[Point::LeftHip], m_joints[Point::RightHip], 0.5);
        Use();
        // Fills the gap between the tops of the two legs.
        Bone(m_joints[Point::LeftHip], 0.049, m_joints[Point::RightHip], 0.049, m_outfit.trousers);

        // The shirt hangs from the shoulders and ends just above the hips.
        const QTransform frame = Along(neck, hips - neck);
        // Brings the shoulders into the shirt's frame, whose origin is the neck and whose y axis
        // runs to the middle of the hips.
        const auto local = [&, inverse = frame.inverted()](int joint) { return inverse.map(m_joints[joint]); };
        // Sorted by x, not by left and right, because the outline starts on the side of smaller x;
        // a figure with its shoulders the other way round would otherwise get a crossed outline.
        const auto [near, far] = std::minmax({local(Point::RightShoulder), local(Point::LeftShoulder)},
                                             [](QPointF a, QPointF b) { return a.x() < b.x(); });
        // For a neck-to-hips distance of 0.3 the hem's ends lie at 0.288, and its curve dips by
        // half of 0.022 to 0.299 in the middle.
        const double hem = Length(hips - neck) - 0.012;
        QPainterPath shirt({-0.03, -0.044});
        shirt.quadTo({-0.06, -0.03}, near + QPointF(0, -0.03));
        shirt.lineTo(near + QPointF(0.002, 0.04));
        shirt.cubicTo(-0.088, hem * 0.45, -0.072, hem * 0.58, -0.103, hem);
        shirt.quadTo(0, hem + 0.022, 0.103, hem);
        shirt.cubicTo({0.072, hem * 0.58}, {0.088, hem * 0.45}, far + QPointF(-0.002, 0.04));
        shirt.lineTo(far + QPointF(0, -0.03));
        shirt.quadTo(0.06, -0.03, 0.03, -0.044);
        QLinearGradient cloth(0, 0.04, 0, hem);
        cloth.setStops({{0, m_outfit.shirt}, {1, m_outfit.shirt.darker(116)}});
        Use(frame);
        m_painter.fillPath(shirt, cloth);
        // A control point equal to the end makes the curve a straight line; the two strokes meet
        // in a V.
        Curve({-0.014, 0.066}, {0, 0.08}, {0, 0.08}, 0.006, Translucent(Qt::white, 215));
        Curve({0.014, 0.066}, {0, 0.08}, {0, 0.08}, 0.006, Translucent(Qt::white, 215));
        Curve({-0.032, -0.04}, {0, 0.016}, {0.032, -0.04}, 0.009, m_outfit.shirt.darker(125));

        // Painted over the shirt to fill the neckline. Its lower edge reaches -0.0155 in the
        // middle, just above the centre of the collar line at -0.012, so the collar stays visible.
        QPainterPath throat({-0.023, -0.085});
        throat.quadTo(-0.022, -0.052, -0.03, -0.043);
        throat.quadTo(0, 0.012, 0.03, -0.043);
        throat.quadTo(0.022, -0.052, 0.023, -0.085);
        m_painter.fillPath(throat, m_outfit.skin.darker(110));
    }

    void Head()
    {
        const QColor& hair = m_outfit.hair;
        const QColor shade = m_outfit.skin.darker(125);
        // The origin is the nose and y runs toward the neck, so the face tilts with the head and
        // negative y lies above the nose.
        Use(Along(m_joints[Point::Nose], m_joints[Point::MidShoulder] - m_joints[Point::Nose]));
        if (m_outfit.bun)
            Oval({0, -0.085}, 0.023, 0.021, hair);
        // The hair lies behind the ears and face; the fringe is painted over the face afterwards.
        Oval({0, -0.027}, 0.051, 0.051, hair);
        for (const double side : {-1, 1})
            Oval({side * 0.046, -0.006}, 0.008, 0.013, m_outfit.skin.darker(108));
        Oval({0, -0.008}, 0.045, 0.058, m_outfit.skin);

        QPainterPath fringe({-0.047, -0.014});
        fringe.cubicTo(-0.056, -0.092, 0.056, -0.092, 0.047, -0.014);
        fringe.quadTo(0.04, -0.04, 0.02, -0.05);
        fringe.quadTo(0, -0.038, -0.034, -0.04);
        fringe.quadTo(-0.042, -0.03, -0.047, -0.014);
        m_painter.fillPath(fringe, hair);

        for (const double side : {-1, 1}) {
            Oval({side * 0.027, 0.007}, 0.009, 0.006, QColor(232, 100, 90, 50));
            Oval({side * 0.019, -0.015}, 0.0085, 0.0052, QColor(250, 248, 245));
            Oval({side * 0.019, -0.015}, 0.0048, 0.005, QColor(44, 32, 30));
            Curve({side * 0.01, -0.015}, {side * 0.019, -0.025}, {side * 0.028, -0.015}, 0.0018, hair);
            Curve({side * 0.01, -0.027}, {side * 0.02, -0.032}, {side * 0.03, -0.026}, 0.003, hair);
        }
        Curve({-0.006, 0.004}, {0, 0.01}, {0.006, 0.004}, 0.003, shade);
        // Two curves with the same ends but different depths, 0.021 and 0.0295 in the middle,
        // enclose the open mouth.
        QPainterPath smile({-0.015, 0.019});
        smile.quadTo(0, 0.023, 0.015, 0.019);
        smile.quadTo(0, 0.04, -0.015, 0.019);
        m_painter.fillPath(smile, QColor(168, 66, 66));
        Curve({-0.009, 0.022}, {0, 0.0245}, {0.009, 0.022}, 0.0028, Qt::white);
    }

    void Arm(int root, double side)
    {
        const QPointF shoulder = m_joints[root], elbow = m_joints[root + 1], wrist = m_joints[root + 2];
        const QColor& skin = m_outfit.skin;
        Use();
        // The skin runs the whole length of the arm; the sleeve then covers the upper half of the
        // upper arm.
        Bone(shoulder, 0.028, elbow, 0.022, skin);
        Bone(elbow, 0.022, wrist, 0.015, skin);
        Oval(shoulder, 0.031, 0.031, m_outfit.shirt);
        Band(shoulder, 0.031, Between(shoulder, elbow, 0.48), 0.03, m_outfit.shirt);
        Band(Between(shoulder, elbow, 0.43), 0.03, Between(shoulder, elbow, 0.5), 0.03, m_outfit.shirt.darker(125));

        // The scaling applies before the rotation, so it mirrors the hand across the forearm's
        // axis. With the forearm hanging down, the thumb points to smaller x for side 1 and to
        // larger x for side -1.
        Use(Along(wrist, wrist - elbow).scale(side, 1));
        Bone({0, 0.008}, 0.015, {0, 0.03}, 0.019, skin);
        Bone({-0.01, 0.016}, 0.008, {-0.029, 0.042}, 0.0052, skin);
        // Pairs of a finger's sideways place and how far its tip reaches; the tips spread 15%
        // wider than the roots.
        for (const auto& [x, reach] : {std::pair(-0.0135, 0.07), {-0.0045, 0.076}, {0.0045, 0.073}, {0.0135, 0.063}})
            Bone({x, 0.034}, 0.0054, {x * 1.15, reach}, 0.0046, skin);
    }

    QPainter& m_painter;
    // A copy, because the constructor rescales it; the outfit is only referenced and must outlive
    // this object.
    Joints m_joints;
    const Outfit& m_outfit;
    QTransform m_base;
};

/// Both pieces of furniture are painted in units of the room's height.
void PaintWindow(QPainter& painter, const QRectF& frame, const QColor& wall)
{
    QLinearGradient sky(frame.topLeft(), frame.bottomLeft());
    sky.setStops({{0, QColor(176, 212, 238)}, {1, QColor(232, 242, 246)}});
    const QPen bars(wall.lighter(125), 0.012);
    painter.setBrush(sky);
    painter.setPen(bars);
    painter.drawRoundedRect(frame, 0.012, 0.012);
    painter.drawLine(QLineF(frame.center().x(), frame.top(), frame.center().x(), frame.bottom()));
    painter.drawLine(QLineF(frame.left(), frame.center().y(), frame.right(), frame.center().y()));
    // PaintPlant sets no pen, so one left here would outline its pot.
    painter.setPen(Qt::NoPen);
}

void PaintPlant(QPainter& painter, QPointF foot)
{
    const QPointF soil = foot - QPointF(0, 0.075);
    // The outer leaves come first and the upright one last, in front. The tilt also sets the
    // shade: 42 degrees gives darker(142), 0 leaves the colour unchanged.
    for (const auto& [degrees, length] : {std::pair(-42, 0.15), {40, 0.16}, {-20, 0.21}, {19, 0.22}, {0, 0.25}}) {
        QPainterPath leaf;
        leaf.quadTo(-0.045, -length * 0.6, 0, -length);
        leaf.quadTo(0.045, -length * 0.6, 0, 0);
        painter.fillPath(QTransform::fromTranslate(soil.x(), soil.y()).rotate(degrees).map(leaf),
                         QColor(84, 150, 112).darker(100 + std::abs(degrees)));
    }
    // Painted after the leaves to hide where they meet; its rim is 0.01 above the soil.
    painter.setBrush(QColor(244, 240, 232));
    painter.drawRoundedRect(QRectF(soil + QPointF(-0.04, -0.01), foot + QPointF(0.04, 0)), 0.014, 0.014);
}

} // namespace

Outfit Outfit::Coach()
{
    return {QColor(0xe3ab86), QColor(0x35231d), QColor(0xed5141), QColor(0x2b3245), QColor(0xf7f7f9), true};
}

Outfit Outfit::Performer()
{
    return {QColor(0xd49a72), QColor(0x2a211f), QColor(0x2f86c9), QColor(0x39404f), QColor(0xf7f7f9)};
}

Room Room::Studio()
{
    return {QColor(0xd3dbe6), QColor(0xc9a884), QColor(0x6f7f9b)};
}

Room Room::Home()
{
    return {QColor(0xe6ddd0), QColor(0xb99671), QColor(0x7fa39a)};
}

void PaintFigure(QPainter& painter, const Joints& joints, const Outfit& outfit)
{
    // The temporary is destroyed at the end of this statement, which gives the caller's painter
    // state back.
    Figure(painter, joints, outfit).Paint();
}

void PaintShadow(QPainter& painter, const Joints& joints, double floorY)
{
    const double height = HeightOf(joints);
    const double left = joints[Point::LeftAnkle].x();
    const double right = joints[Point::RightAnkle].x();
    QRadialGradient shade(0, 0, 1);
    shade.setStops({{0.4, QColor(0, 0, 0, 60)}, {1, Qt::transparent}});
    painter.save();
    painter.translate((left + right) / 2, floorY);
    // Squashes the unit circle into an ellipse. At a height of 400 with ankles 80 apart the
    // half-width is 40 + 56 = 96 and the half-height 12; with the ankles together 56 remains.
    painter.scale(std::abs(left - right) / 2 + 0.14 * height, 0.03 * height);
    painter.fillRect(QRectF(-1, -1, 2, 2), shade);
    painter.restore();
}

QPointF PaintRoom(QPainter& painter, const QRectF& area, const Room& room)
{
    constexpr double Skirting = 0.76;
    constexpr double Standing = 0.92;
    const double half = area.width() / area.height() / 2;

    painter.save();
    // The floor, boards and furniture may reach past the area; intersecting also respects a clip
    // the caller has set.
    painter.setClipRect(area, Qt::IntersectClip);
    QLinearGradient light(area.topLeft(), area.bottomLeft());
    light.setStops({{0, room.wall.lighter(106)}, {Skirting, room.wall.darker(104)}});
    painter.fillRect(area, light);

    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.translate(area.center().x(), area.top());
    // From here the origin is the middle of the top edge and the area's height is 1; a 1280 by 720
    // area runs from about -0.889 to 0.889 across.
    painter.scale(area.height(), area.height());
    QLinearGradient boards(0, Skirting, 0, 1);
    boards.setStops({{0, room.floor.darker(108)}, {1, room.floor.lighter(108)}});
    painter.fillRect(QRectF(-half - 1, Skirting, 2 * half + 2, 1), boards);
    // The far end of a line has 0.7 of the near end's x, so the boards converge toward the wall.
    // The bound of 2.2 lets the line at 2.1 through despite rounding.
    for (double x = -2.1; x < 2.2; x += 0.2) {
        painter.setPen(QPen(Translucent(room.floor.darker(130), 90), 0.002));
        painter.drawLine(QLineF(x * 0.7, Skirting, x, 1));
    }
    painter.fillRect(QRectF(-half - 1, Skirting - 0.02, 2 * half + 2, 0.02), room.wall.lighter(115));

    // A 16:9 area gives about 0.66. In a square one 0.37 would push the furniture toward the
    // figure, so 0.46 applies and the clip cuts off the window's outer edge.
    const double aside = std::max(half * 0.74, 0.46);
    PaintWindow(painter, QRectF(-aside - 0.11, 0.14, 0.22, 0.34), room.wall);
    PaintPlant(painter, {aside + 0.03, Skirting + 0.04});
    painter.setBrush(room.mat);
    // A thick pen in the fill's own colour rounds the mat's corners.
    painter.setPen(QPen(room.mat, 0.02, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolygon(QPolygonF({{-0.36, 0.87}, {0.36, 0.87}, {0.42, 0.955}, {-0.42, 0.955}}));
    painter.restore();
    // In the caller's coordinates, on the mat, which spans 0.87 to 0.955; a 1280 by 720 area at
    // the origin gives (640, 662.4).
    return {area.center().x(), area.top() + area.height() * Standing};
}
