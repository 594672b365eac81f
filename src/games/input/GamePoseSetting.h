#pragma once

#include "platform/engine/Behaviour.h"

#include <QList>
#include <QPointer>

/// Sets up the body pointers of a game scene: its rectangle and followed points go to InputHelper as the scene is
/// made, tracking starts a tenth of a second after it starts, and stops when it is disabled or unloaded.
///
/// `ePosePoints` are EPosePoint numbers.
class GamePoseSetting : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* poseRectTransform MEMBER PoseRectTransform NOTIFY changed)
    Q_PROPERTY(QList<int> ePosePoints MEMBER EPosePoints NOTIFY changed)

public:
    static constexpr float StartDelay = 0.1f;

    /// The game scene's setting that is active now, if any.
    static GamePoseSetting* Current();

    QPointer<QQuickItem> PoseRectTransform;
    QList<int> EPosePoints;

signals:
    void changed();

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;

private:
    Routine StartAfterDelay();
};
