#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/framework/forms/PageState.h"

#include <QPointer>

class SummaryPanel;

namespace TorchGame {

/// The torch game's own lines on the summary: how many torches were lit at each level.
class TorchSummary : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    UI_FIELD(TextState, Leve1ScoreNumberText)
    UI_FIELD(TextState, Leve2ScoreNumberText)
    UI_FIELD(TextState, Leve3ScoreNumberText)
    UI_FIELD(TextState, Leve4ScoreNumberText)
    Q_PROPERTY(QObject* panel WRITE setPanel READ panel)

public:
    using Behaviour::Behaviour;

    QObject* panel() const;
    void setPanel(QObject* panel);

private:
    void ShowCounters();

    QPointer<SummaryPanel> m_panel;
    QMetaObject::Connection m_shown;
};

} // namespace TorchGame
