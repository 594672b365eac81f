#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Routine.h"

#include <QPointer>

class QQuickItem;

/// Loads the system configuration when a developer scene starts, as the login does for the product's scenes.
///
/// A caption is read when its panel is made. On a profile that holds no dictionary yet, the panels would show in the
/// default language, so they wait hidden until the first dictionary has come and the scene is then made once more; a
/// backend that fails or is slow to answer keeps them hidden for MostHiddenSeconds at most.
class DevSceneTexts : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr float MostHiddenSeconds = 1.5f;

protected:
    void Start() override;

private:
    Routine ShowLater();
    void Show();

    QPointer<QQuickItem> m_panels;
    bool m_waiting = false;
};
