#include "InputHelper.h"

#include "motion/capture/PoseControlComponent.h"
#include "motion/capture/PoseEvents.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/Log.h"
#include "platform/framework/EventComponent.h"
#include "shell/GameEntry.h"
#include "shell/pools/GlobalCoroutine.h"

namespace {

/// Pose requests go out on every fourth frame; the games read the latest answer on every frame.
constexpr int FramesPerRequest = 4;

/// Holds the subscription to the pose events, which the event pool keys by owner.
QObject& Subscriber()
{
    static QObject subscriber;
    return subscriber;
}

/// The rectangle's position in its parent, y upward: added once more to each point, which moves nothing for a
/// rectangle at its parent's origin.
QVector3D LocalPosition(const QQuickItem& rectangle)
{
    return {float(rectangle.x()), float(-rectangle.y()), 0};
}

Routine Track()
{
    for (;;) {
        // A developer's key; the request below then finds the camera closed and is dropped.
        if (Input::GetKeyDown(Qt::Key_Return))
            InputHelper::StopTrack();
        // Between scenes there is no pose service for a moment.
        if (GameEntry::PoseControl)
            GameEntry::PoseControl->GetPose(Time::Now());
        for (int frame = 0; frame < FramesPerRequest; ++frame)
            co_await NextFrame();
    }
}

} // namespace

void InputHelper::StartTrack()
{
    Log::Warning("start");
    if (IsTracking) {
        Log::Warning("is tracking pose");
        return;
    }
    GlobalCoroutine* const host = GlobalCoroutine::Instance();
    if (!host)
        throw Error("The app is quitting: no routine host for pose tracking");
    if (!GameEntry::PoseControl)
        throw Error("No pose service to track poses with");
    GameEntry::PoseControl->Init(false);
    TrackCoroutine = host->StartCoroutine(Track());
    GameEntry::Event->Subscribe<OnCatchPoseEvent>(&Subscriber(), &InputHelper::OnCatch);
    IsTracking = true;
}

void InputHelper::StopTrack()
{
    Log::Warning("Stop");
    if (!IsTracking) {
        Log::Warning("stopTrack fail not track runing");
        return;
    }
    std::exchange(TrackCoroutine, {}).Stop();
    // The scene that tracked may be gone already, and its framework with it.
    if (GameEntry::Event)
        GameEntry::Event->Unsubscribe<OnCatchPoseEvent>(&Subscriber());
    if (GameEntry::PoseControl)
        GameEntry::PoseControl->CloseCamera();
    IsTracking = false;
}

void InputHelper::OnCatch(const OnCatchPoseEvent& event)
{
    LandmarkList = event.PoseValue ? event.PoseValue->PoseLandmarkList : NormalizedLandmarkList();
    PhotoSSI = event.PhotoSSI;
}

std::vector<QVector3D> InputHelper::GetTouchPositions(const std::vector<EPosePoint>& points,
                                                      const QQuickItem* rectTransform)
{
    std::vector<QVector3D> positions;
    if (LandmarkList.size() < std::size_t(PoseLandmarkCount))
        return positions;
    positions.reserve(points.size());
    for (const EPosePoint point : points) {
        const NormalizedLandmark& landmark = LandmarkList.at(std::size_t(point));
        positions.push_back(GetMediapipeScreenPoint({landmark.x, landmark.y, 0}, rectTransform, FilpX, FlipY));
    }
    return positions;
}

std::vector<QVector3D> InputHelper::GetTouchPositions()
{
    return GetTouchPositions(EPosePoints, RectTransform);
}

QVector3D InputHelper::GetMediapipeScreenPoint(QVector3D point, const QQuickItem* screenTransform, bool flipX,
                                               bool flipY)
{
    // The games' camera looks straight at the window: a world point is its screen point.
    return GetMediapipeWorldPosition(point, screenTransform, flipX, flipY);
}

QVector3D InputHelper::GetMediapipeWorldPosition(QVector3D point, const QQuickItem* screenTransform, bool flipX,
                                                 bool flipY)
{
    if (!screenTransform) {
        Log::Error("InputHelper not set RectTransform");
        return {};
    }
    const float w = float(screenTransform->width());
    const float h = float(screenTransform->height());
    const QVector3D l = LocalPosition(*screenTransform);
    const float fx = flipX ? 1 - point.x() : point.x();
    const float fy = flipY ? 1 - point.y() : point.y();
    const QPointF screen = RectangleToScreen(*screenTransform, {fx * w - w / 2 + l.x(), fy * h - h / 2 + l.y()});
    return {float(screen.x()), float(screen.y()), point.z() + l.z()};
}

QPointF InputHelper::LandmarkForScreenPoint(QPointF screenPoint, const QQuickItem& screenTransform, bool flipX,
                                            bool flipY)
{
    const qreal w = screenTransform.width();
    const qreal h = screenTransform.height();
    if (w <= 0 || h <= 0)
        return {0.5, 0.5};
    const QVector3D l = LocalPosition(screenTransform);
    const QPointF local = ScreenToRectangle(screenTransform, screenPoint);
    const qreal fx = (local.x() - l.x() + w / 2) / w;
    const qreal fy = (local.y() - l.y() + h / 2) / h;
    return {flipX ? 1 - fx : fx, flipY ? 1 - fy : fy};
}

QPointF InputHelper::RectangleToScreen(const QQuickItem& rectangle, QPointF fromCentre)
{
    return rectangle.mapToScene({rectangle.width() / 2 + fromCentre.x(), rectangle.height() / 2 - fromCentre.y()});
}

QPointF InputHelper::ScreenToRectangle(const QQuickItem& rectangle, QPointF screenPoint)
{
    const QPointF local = rectangle.mapFromScene(screenPoint);
    return {local.x() - rectangle.width() / 2, rectangle.height() / 2 - local.y()};
}

QVector3D InputHelper::ScaleVector(const QQuickItem& transform)
{
    // Items scale alike in both directions.
    const float scale = float(transform.scale());
    return {scale * 10, scale * 10, 1};
}

QVector3D InputHelper::GetPositionFromNormalizedPoint(const QQuickItem& screenTransform, float x, float y,
                                                      bool isFlipped)
{
    const QVector3D s = ScaleVector(screenTransform);
    // The object's centre, in the window's pixels with y turned upward like the result.
    const QPointF centre = screenTransform.mapToScene(QPointF(screenTransform.width(), screenTransform.height()) / 2);
    const QVector3D p(float(centre.x()), float(-centre.y()), 0);
    return {(x - 0.5f) * (isFlipped ? -1.f : 1.f) * s.x() + p.x(), (0.5f - y) * s.y() + p.y(), p.z()};
}

QVector3D InputHelper::GetPosition(const QQuickItem& screenTransform, const NormalizedLandmark& landmark,
                                   bool isFlipped)
{
    return GetPositionFromNormalizedPoint(screenTransform, landmark.x, landmark.y, isFlipped);
}
