#include "WallGameSummary.h"

#include "games/records/IconManager.h"
#include "games/records/SummaryPanel.h"
#include "games/wall/play/ScoreManager.h"
#include "platform/engine/Log.h"

namespace WallGame {

QObject* SummaryPanel::panel() const
{
    return m_panel;
}

void SummaryPanel::setPanel(QObject* panel)
{
    m_panel = qobject_cast<::SummaryPanel*>(panel);
}

void SummaryPanel::Awake()
{
    ins = this;
    player = std::make_shared<WallGamePlayer>(NewPlayer<WallGamePlayer>());
    if (!m_panel) {
        Log::Warning("The wall game has no summary panel to file its run");
        return;
    }
    m_panel->SetRun(player);
    m_panel->SetScoreText([this] { return TakeScore(); });
    if (view) {
        m_home = view->parentItem();
        view->setVisible(false);
    }
}

void SummaryPanel::OnDestroy()
{
    if (ins == this)
        ins = nullptr;
}

void SummaryPanel::Start()
{
    // The player faces the camera while the box calibration runs, a few seconds after the scene has come.
    IconManager::SaveIcon(player->Name);
}

void SummaryPanel::Update()
{
    const WallComing::ScoreManager* const scores = WallComing::ScoreManager::instance;
    if (m_screenTaken || !scores)
        return;
    const WallComing::ScoreManager::ScoreData& data = scores->scoreData;
    if (data.excellent + data.great + data.good + data.miss == 0)
        return;
    m_screenTaken = true;
    IconManager::CapScreen();
}

QString SummaryPanel::TakeScore()
{
    wallComingScoreManager = WallComing::ScoreManager::instance;
    const float score = wallComingScoreManager ? wallComingScoreManager->score : 0;
    player->Score = int(score);
    return QString::number(score);
}

void SummaryPanel::Show(bool shown, QQuickItem* place)
{
    if (!shown)
        m_screenTaken = false;
    if (!view)
        return;
    // The score page lies over the scene, so the leaderboard goes into the page while it shows; it still belongs to
    // the scene, and goes with it.
    // Hidden before it moves and moved before it shows: in between, it would show where it is not meant to, and
    // file the run.
    if (!shown)
        view->setVisible(false);
    view->setParentItem(shown && place ? place : m_home.data());
    if (shown)
        view->setVisible(true);
}

} // namespace WallGame
