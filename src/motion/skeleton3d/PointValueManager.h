#pragma once

#include "motion/model/PoseData.h"
#include "platform/engine/Behaviour.h"

#include <QMatrix4x4>
#include <QQmlComponent>
#include <QQuickPaintedItem>

#include <map>

/// The points of the game skeleton, by their index.
enum class PointsName : int {
    nose,
    head,
    right_shoulder,
    right_elbow,
    right_hand,
    left_shoulder,
    left_elbow,
    left_hand,
    right_hip,
    right_knee,
    right_foot,
    left_hip,
    left_knee,
    left_foot,
    middle_hip,
};

/// A line between two world positions, of a width that runs from its start to its end.
class LineRenderer : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color MEMBER color)

public:
    explicit LineRenderer(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;
    void SetPositions(QVector3D start, QVector3D end);

    QVector3D positions[2];
    float startWidth = 1;
    float endWidth = 1;
    float widthMultiplier = 1;
    int numCapVertices = 0;
    QColor color = Qt::white;
};

/// The user's pose as a skeleton in a game scene: fifteen points and thirteen lines in the local space of the object
/// "WebCamScreenShoot", moved by the pose events and smoothed. It asks for a pose every fourth frame.
class PointValueManager : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float lerp MEMBER lerp)
    Q_PROPERTY(QQmlComponent* playerPoint MEMBER PlayerPoint)
    Q_PROPERTY(QQmlComponent* lineRender MEMBER lineRender)
    Q_PROPERTY(QVector3D offSet MEMBER offSet)
    Q_PROPERTY(QVector3D scale MEMBER scale)
    Q_PROPERTY(QList<qreal> pointSize MEMBER pointSize)
    Q_PROPERTY(QList<QVector3D> trunkSize MEMBER trunkSize)

public:
    static constexpr int IntervalNumber = 3;
    static constexpr int PointCount = 15;

    using Behaviour::Behaviour;

    /// The points of the skeleton that exists now, for the games.
    static inline std::map<PointsName, QPointer<QQuickItem>> points;

    void OnCatchPose(const Korvato::PhotoSSIPtr& ssi);
    void NormPoint(const Korvato::PhotoSSIData* ssi);
    void DrawHuman();
    void CustomUpDate();
    void InitDrawLine();
    void ClearData();

    static QVector3D OffSetLess(QVector3D vec3, QVector3D offSet)
    {
        return {vec3.x() - offSet.x(), vec3.y() - offSet.y(), offSet.z()};
    }
    static QVector3D OffSet(QVector3D vec3, QVector3D offSet)
    {
        return {vec3.x() + offSet.x(), vec3.y() + offSet.y(), offSet.z()};
    }
    static QVector3D MutelVal(QVector3D vec3, QVector3D multiply) { return vec3 * multiply; }
    static QVector3D Flip(QVector3D vec3, bool flipX, bool flipY, bool flipZ);
    /// The local space of "WebCamScreenShoot" to the scene's.
    QVector3D ToWorld(QVector3D local) const;

    float lerp = 6;
    QQmlComponent* PlayerPoint = nullptr;
    QQmlComponent* lineRender = nullptr;
    std::vector<QVector3D> vec3s = std::vector<QVector3D>(PointCount);
    std::vector<QVector3D> vec3sLerp = std::vector<QVector3D>(PointCount);
    std::vector<QPointer<QQuickItem>> objects;
    std::vector<QPointer<LineRenderer>> lines;
    QPointer<QQuickItem> webCamScreenShoot;
    QVector3D centerPoint;
    QVector3D offSet;
    QVector3D scale{1, 1, 1};
    float scaleNormal = 1;
    QList<qreal> pointSize;
    QList<QVector3D> trunkSize;
    int currentNumber = 1;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
};
