#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Observable.h"

#include <QPointer>
#include <QVector3D>
#include <QtQml/qqmlregistration.h>

namespace WallComing {

class Wall;

/// The walls built for the piece, and where they stand: every wall at `offset` in x and y, and `offsetMultipleZ`
/// seconds later than its note. Its object is the plane on which the walls are drawn, whose centre is the world's
/// origin.
class WallManager : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVector3D offset MEMBER offset)
    Q_PROPERTY(float offsetMultipleZ MEMBER offsetMultipleZ)
    /// How far the walls have come since the music started, in world units: the hall's floor moves with them.
    OBSERVABLE(float, travel, setTravel, 0)

public:
    using Behaviour::Behaviour;
    ~WallManager() override;

    static inline QPointer<WallManager> instance;

    /// Where a world point is drawn on the manager's plane, for what the layout draws in the walls' depth.
    Q_INVOKABLE QPointF project(float x, float y, float z) const;

    /// Walls are judged only while the game plays; the game flow says when.
    bool IsJudging() const { return judging; }

    QList<QPointer<Wall>> Walls;
    QVector3D offset;
    float offsetMultipleZ = 0;
    bool judging = false;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
};

} // namespace WallComing
