#pragma once

#include "EPosePoint.h"
#include "motion/model/PoseData.h"
#include "platform/engine/Routine.h"

#include <QPointer>
#include <QQuickItem>
#include <QVector3D>

#include <vector>

struct OnCatchPoseEvent;

/// Turns chosen body points into screen pointers for the games. Tracking asks the pose service for a pose every
/// fourth frame and keeps the latest answer; the points are mapped through the game scene's rectangle like a
/// looking-glass. Its state belongs to the run and survives scene loads: the next game scene overwrites it.
///
/// Screen points are pixels of the window (its scene coordinates), z the depth in front of the main camera.
class InputHelper {
public:
    InputHelper() = delete;

    /// Of the latest pose event: 33 landmarks while somebody is seen, else none.
    static inline NormalizedLandmarkList LandmarkList;
    /// Of the latest pose event; null when nobody was seen.
    static inline Korvato::PhotoSSIPtr PhotoSSI;
    /// What the camera picture is mapped onto. Reads as none once its scene is gone.
    static inline QPointer<QQuickItem> RectTransform;
    /// The points that the current game follows, in the order it expects them.
    static inline std::vector<EPosePoint> EPosePoints;
    static inline bool FilpX = true; ///< x becomes 1 - x: the player sees themselves as in a mirror.
    static inline bool FlipY = true; ///< y becomes 1 - y, so that up is up on screen.
    static inline bool IsTracking = false;
    static inline RoutineHandle TrackCoroutine;

    /// Opens the camera and asks for poses until StopTrack.
    static void StartTrack();
    /// Closes the camera. The last landmarks and pose stay.
    static void StopTrack();
    /// Receives every pose event of the app, whoever asked for it.
    static void OnCatch(const OnCatchPoseEvent& event);

    /// One screen point for each entry, in their order; none at all while nobody is seen.
    static std::vector<QVector3D> GetTouchPositions(const std::vector<EPosePoint>& points,
                                                    const QQuickItem* rectTransform);
    /// The followed points through the current rectangle: what games read each frame.
    static std::vector<QVector3D> GetTouchPositions();
    static QVector3D GetMediapipeScreenPoint(QVector3D point, const QQuickItem* screenTransform, bool flipX,
                                             bool flipY);
    /// The landmark on the rectangle, taken from its centre; the world origin, with an error line, without one.
    static QVector3D GetMediapipeWorldPosition(QVector3D point, const QQuickItem* screenTransform, bool flipX,
                                               bool flipY);

    // A landmark on a flat object of 10 by 10 units before scaling, with y upward.
    static QVector3D ScaleVector(const QQuickItem& transform);
    static QVector3D GetPositionFromNormalizedPoint(const QQuickItem& screenTransform, float x, float y,
                                                    bool isFlipped);
    static QVector3D GetPosition(const QQuickItem& screenTransform, const NormalizedLandmark& landmark, bool isFlipped);

    /// The rectangle's point, counted from its centre with y upward, in window pixels: the one place where the
    /// rectangle's upward y meets Qt's downward one.
    static QPointF RectangleToScreen(const QQuickItem& rectangle, QPointF fromCentre);
    static QPointF ScreenToRectangle(const QQuickItem& rectangle, QPointF screenPoint);
    /// Where a landmark must lie in the camera picture (0 to 1, y downward) to reach that screen point: the mapping
    /// of GetMediapipeWorldPosition undone, for what stands in for a player.
    static QPointF LandmarkForScreenPoint(QPointF screenPoint, const QQuickItem& screenTransform, bool flipX,
                                          bool flipY);
};
