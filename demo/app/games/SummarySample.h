#pragma once

#include "platform/engine/Behaviour.h"

#include <QtQml/qqmlregistration.h>

class QQuickItem;

/// Shows a game's summary as it looks after a few runs, for pictures of it: a leaderboard of sample players with
/// drawn faces, and a screenshot of the scene's backdrop.
class SummarySample : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* summary MEMBER m_summary)

public:
    static inline const QString SceneName = QStringLiteral("GameSummarySample");

    using Behaviour::Behaviour;

protected:
    void Start() override;

private:
    Routine Show();

    QPointer<QQuickItem> m_summary;
};
