/*
 * Turns caught poses into a drawn skeleton of point items and line items. Start builds the items
 * and subscribes; from then on Update draws the stored positions every frame and asks for a new
 * pose on some of them. A pose comes back through OnCatchPose into NormPoint, which only writes
 * vec3s (the points' targets) and vec3sLerp (the lines' ends); DrawHuman reads both. InitDrawLine
 * must therefore run before anything can show.
 */
#include "PointValueManager.h"

#include "SkeletonLines.h"
#include "motion/capture/PoseControlComponent.h"
#include "motion/capture/PoseEvents.h"
#include "platform/engine/Assets.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/SceneObjects.h"
#include "platform/framework/EventComponent.h"
#include "shell/GameEntry.h"

#include <QPainter>

using namespace Korvato;

LineRenderer::LineRenderer(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void LineRenderer::SetPositions(QVector3D start, QVector3D end)
{
    positions[0] = start;
    positions[1] = end;
    update();
}

void LineRenderer::paint(QPainter* painter)
{
    // The positions are the scene's; the line is drawn where they fall in this item.
    const QPointF from = mapFromScene(positions[0].toPointF());
    const QPointF to = mapFromScene(positions[1].toPointF());
    const QLineF line(from, to);
    // A unit step across the line; half a width along it on either side gives the corners. With
    // startWidth 5 and widthMultiplier 0.2 the half width is 0.5.
    const QLineF normal = line.normalVector().unitVector();
    const QPointF side = normal.p2() - normal.p1();
    const double start = startWidth * widthMultiplier / 2;
    const double end = endWidth * widthMultiplier / 2;
    painter->setPen(Qt::NoPen);
    painter->setBrush(color);
    // The corners go round the outline, so its long edges do not cross when the two widths differ.
    painter->drawPolygon(QPolygonF{from + side * start, to + side * end, to - side * end, from - side * start});
    if (numCapVertices > 0) {
        painter->drawEllipse(from, start, start);
        painter->drawEllipse(to, end, end);
    }
}

QVector3D PointValueManager::Flip(QVector3D vec3, bool flipX, bool flipY, bool flipZ)
{
    return {flipX ? -vec3.x() : vec3.x(), flipY ? -vec3.y() : vec3.y(), flipZ ? -vec3.z() : vec3.z()};
}

void PointValueManager::Start()
{
    // This comes first because it throws when the scene lacks a part; then nothing has been
    // subscribed yet.
    InitDrawLine();
    GameEntry::Event->Subscribe<OnCatchPoseEvent>(
        this, [this](const OnCatchPoseEvent& event) { OnCatchPose(event.PhotoSSI); });
    GameEntry::PoseControl->Init(false);
}

void PointValueManager::OnDestroy()
{
    if (GameEntry::Event)
        GameEntry::Event->Unsubscribe<OnCatchPoseEvent>(this);
    // The games must not reach points that have gone with this skeleton.
    ClearData();
}

void PointValueManager::Update()
{
    // Drawing does not wait for a pose. The counter runs 3, 2, 1, 0 between requests, and as it
    // starts at 1, the first request falls in the second Update.
    DrawHuman();
    if (currentNumber <= 0) {
        currentNumber = IntervalNumber;
        CustomUpDate();
    } else {
        --currentNumber;
    }
}

void PointValueManager::OnCatchPose(const PhotoSSIPtr& ssi)
{
    NormPoint(ssi.get());
}

void PointValueManager::NormPoint(const PhotoSSIData* ssi)
{
    // Indices up to 13 are read below; the fifteenth point, the middle of the hips, is computed
    // from keys 8 and 11.
    if (!ssi || ssi->keypoints.size() < 14)
        return;
    const KeyPoints& keys = ssi->keypoints;
    const QVector3D middleHip = (keys[8].Position + keys[11].Position) / 2;
    // The share of the way that the line ends go towards the new pose: with lerp 6 and a frame of
    // 1/60 s it is 0.1. The clamp keeps a long frame from overshooting.
    const float t = std::clamp(ToSeconds(FrameLoop::Instance().FrameTime()) * lerp, 0.f, 1.f);
    for (std::size_t i = 0; i < vec3s.size(); ++i) {
        const QVector3D source = i < 14 ? keys[i].Position : middleHip;
        // Depth is dropped here, as both offset helpers replace z. With centre (0.5, 0.5), no
        // offset and scale 100, a source at (0.6, 0.4) becomes (10, -10) and, after the flip of y,
        // (10, 10).
        const QVector3D v = Flip(MutelVal(OffSet(OffSetLess(source, centerPoint), offSet), scale), false, true, false);
        vec3s[i] = v;
        QQuickItem* const object = i < objects.size() ? objects[i].data() : nullptr;
        // The item's centre, since DrawHuman places items by their centre. Without an item the
        // line end goes straight to the target.
        const QVector3D current =
            object ? QVector3D(QVector2D(object->position() + QPointF(object->width(), object->height()) / 2), v.z())
                   : v;
        vec3sLerp[i] = current + (v - current) * t;
    }
    // Updated after the loop, so a pose is placed relative to the centre of the one before it, and
    // the first relative to the origin.
    centerPoint = (keys[1].Position + keys[8].Position + keys[11].Position + keys[9].Position + keys[12].Position) / 5;
}

QVector3D PointValueManager::ToWorld(QVector3D local) const
{
    if (!webCamScreenShoot)
        return local;
    return QVector3D(webCamScreenShoot->mapToScene(local.toPointF()));
}

void PointValueManager::DrawHuman()
{
    for (std::size_t i = 0; i < objects.size() && i < vec3s.size(); ++i) {
        if (!objects[i])
            continue;
        // The points sit a little in front of the lines; on the screen that is only their order.
        const QVector3D position = vec3s[i] + QVector3D(0, 0, -0.25f);
        // pointSize needs an entry for each point: the first one without ends the method before
        // any line is updated.
        if (qsizetype(i) >= pointSize.size())
            return;
        objects[i]->setPosition(position.toPointF() - QPointF(objects[i]->width() / 2, objects[i]->height() / 2));
        objects[i]->setScale(scaleNormal * pointSize[qsizetype(i)]);
        objects[i]->setZ(-position.z());
    }
    for (std::size_t k = 0; k < Tools::DrawLinePoint.size(); ++k) {
        if (k >= lines.size() || !lines[k])
            return;
        const auto [a, b] = Tools::DrawLinePoint[k];
        lines[k]->SetPositions(ToWorld(vec3sLerp[std::size_t(a)]), ToWorld(vec3sLerp[std::size_t(b)]));
        // x and y are the widths at the two ends, z is above zero for round caps. Lines beyond the
        // list get width 1 and no caps.
        const QVector3D size = qsizetype(k) < trunkSize.size() ? trunkSize[qsizetype(k)] : QVector3D(1, 1, 0);
        lines[k]->startWidth = size.x();
        lines[k]->endWidth = size.y();
        lines[k]->numCapVertices = int(size.z());
    }
}

void PointValueManager::CustomUpDate()
{
    GameEntry::PoseControl->GetPose(ToSeconds(FrameLoop::Instance().RealTime()));
}

void PointValueManager::InitDrawLine()
{
    webCamScreenShoot = FindObject("WebCamScreenShoot");
    ClearData();
    if (!webCamScreenShoot || !PlayerPoint || !lineRender)
        throw Error("The skeleton needs the object WebCamScreenShoot and its two templates");
    for (std::size_t i = 0; i < vec3s.size(); ++i) {
        QQuickItem* const point = Assets::Instantiate(PlayerPoint, webCamScreenShoot);
        objects.emplace_back(point);
        points[PointsName(i)] = point;
    }
    // Taken before the first drawing, because DrawHuman overwrites the scale: a template scale of
    // 0.5 and a pointSize of 2 give 1.
    scaleNormal = objects.empty() || !objects[0] ? 1 : float(objects[0]->scale());
    for (std::size_t k = 0; k < Tools::DrawLinePoint.size(); ++k) {
        QQuickItem* const object = Assets::Instantiate(lineRender, webCamScreenShoot);
        auto* line = qobject_cast<LineRenderer*>(object);
        // The template may be a line itself or hold one somewhere below its root.
        if (!line && object)
            line = object->findChild<LineRenderer*>();
        if (line)
            line->widthMultiplier = 0.2f;
        // A missing line is stored as null, which keeps the indices in step with DrawLinePoint.
        lines.emplace_back(line);
    }
}

void PointValueManager::ClearData()
{
    // Only pointers are dropped, the items are not deleted here. The map is static, so it is
    // emptied for all instances.
    objects.clear();
    points.clear();
}
