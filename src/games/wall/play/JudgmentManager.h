#pragma once

#include "Judgment.h"
#include "platform/engine/Behaviour.h"

#include <QPointer>
#include <QVector3D>
#include <QtQml/qqmlregistration.h>

namespace WallComing {

/// Rates how well the user's body fits a wall: the nose, the hands and the feet against the wall's five targets, in x
/// and y only, each within its radius in world units.
class JudgmentManager : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float judgmentDistanceNose MEMBER judgmentDistanceNose)
    Q_PROPERTY(float judgmentDistanceHand MEMBER judgmentDistanceHand)
    Q_PROPERTY(float judgmentDistanceFoot MEMBER judgmentDistanceFoot)

public:
    using Behaviour::Behaviour;

    static inline QPointer<JudgmentManager> instance;

    /// The five target positions of a wall, in world units, and whether the wall is flipped: a wall that is not
    /// flipped faces the user, so its left targets are judged against the user's right side.
    void Check(QVector3D nose, QVector3D leftHand, QVector3D rightHand, QVector3D leftFoot, QVector3D rightFoot,
               bool mirror);
    /// In x and y only.
    static float Distance(QVector3D current1, QVector3D current2);
    /// 7 is excellent, 6 great, 5 good, less a miss; each with its sound, then shown.
    void Score(int score);
    static Judgment JudgmentOf(int score);

    Judgment judgment = Judgment::miss;
    float judgmentDistanceNose = 0.525f;
    float judgmentDistanceHand = 0.765f;
    float judgmentDistanceFoot = 0.625f;

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace WallComing
