/*
 * Copies the torch game's four level scores into their text fields each time the assigned summary
 * panel signals a shown run. The panel can be swapped or cleared, and the link to its signal
 * follows it.
 */
#include "TorchSummary.h"

#include "TorchManager.h"
#include "games/records/SummaryPanel.h"

namespace TorchGame {

QObject* TorchSummary::panel() const
{
    return m_panel;
}

void TorchSummary::setPanel(QObject* panel)
{
    // Without this, a panel replaced by another would still trigger ShowCounters.
    disconnect(m_shown);
    m_panel = qobject_cast<SummaryPanel*>(panel);
    if (m_panel)
        m_shown = connect(m_panel, &SummaryPanel::runShown, this, &TorchSummary::ShowCounters);
}

void TorchSummary::ShowCounters()
{
    const TorchManager* const game = TorchManager::Instance();
    if (!game)
        return;
    Leve1ScoreNumberText.setText(QString::number(game->Leve1ScoreNumber));
    Leve2ScoreNumberText.setText(QString::number(game->Leve2ScoreNumber));
    Leve3ScoreNumberText.setText(QString::number(game->Leve3ScoreNumber));
    Leve4ScoreNumberText.setText(QString::number(game->Leve4ScoreNumber));
}

} // namespace TorchGame
