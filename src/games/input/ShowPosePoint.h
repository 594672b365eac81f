#pragma once

#include "platform/engine/Behaviour.h"

#include <QPointer>
#include <QQmlComponent>
#include <QVector3D>

#include <functional>
#include <vector>

/// Shows an effect at every followed body point: one copy of `effect` under `effectsParent` for each point, centred
/// on it, made and released as points come and go.
class ShowPosePoint : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* effectsParent MEMBER effectsParent NOTIFY changed)
    Q_PROPERTY(QQmlComponent* effect MEMBER effect NOTIFY changed)
    Q_PROPERTY(int effectCount READ effectCount NOTIFY effectCountChanged)

public:
    /// True while the effects are to stay where they are; the reaction-flow game sets it while its summary shows.
    static inline std::function<bool()> Frozen;

    /// Makes as many effects as there are points: surplus ones are destroyed from the end, missing ones made at the
    /// world origin.
    void NomrialEffects(std::vector<QPointer<QQuickItem>>& effects, const std::vector<QVector3D>& pints);

    int effectCount() const { return int(m_effects.size()); }
    const std::vector<QPointer<QQuickItem>>& Effects() const { return m_effects; }

    QPointer<QQuickItem> effectsParent;
    QPointer<QQmlComponent> effect;

signals:
    void changed();
    void effectCountChanged();

protected:
    void Start() override;
    void Update() override;

private:
    std::vector<QPointer<QQuickItem>> m_effects;
    bool m_reportedMissingEffect = false;
};
