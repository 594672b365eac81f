/*
 * Files the finished run and shows the result. Awake gathers the rows' views, which OnEnable fills
 * from the ranked list that m_fileRun returns after saving it. Each enabling with a run set files
 * that run again, so the panel must be enabled once per run. Update counts down from 9 to 0.
 */
#include "SummaryPanel.h"

#include "IconManager.h"
#include "backend/analytics/AnalyticsEvents.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObjects.h"
#include "platform/engine/Screen.h"

void SummaryPanel::Awake()
{
    // A row without a view is left out, so the rows after it move up and the ranks show no gap.
    for (QQuickItem* row : std::as_const(rankUIs)) {
        if (RankPlayerViewUI* view = row ? GetComponent<RankPlayerViewUI>(row) : nullptr)
            rankPlayerViewUIs.push_back(view);
        else
            Log::Warning("A leaderboard row has no RankPlayerViewUI");
    }
}

void SummaryPanel::OnEnable()
{
    m_remainder = CountDown;
    countDownTimer = 0;
    countDownText.setText(QString::number(int(m_remainder)));
    if (!m_fileRun) {
        Log::Warning("A summary panel was shown without a run");
        return;
    }
    scoreText.setText(m_scoreText ? m_scoreText() : QString::number(m_score()));
    const std::vector<GamePlayer> ranked = m_fileRun();
    for (size_t i = 0; i < rankPlayerViewUIs.size(); ++i) {
        // With 10 rows and 3 runs, rows 0 to 2 are filled and the other seven hidden; runs past
        // the last row are saved but not shown.
        if (i < ranked.size()) {
            const GamePlayer& player = ranked[i];
            rankPlayerViewUIs[i]->Show(player.Name, player.Score, IconManager::GetIcon(player.Name),
                                       player.DateTimeTicks);
        } else {
            rankPlayerViewUIs[i]->Hide();
        }
    }
    ScreenCap.setImage(IconManager::LastScreen());
    ShowCounters();
    emit runShown();
}

void SummaryPanel::Start()
{
    if (!m_reportsEndGame)
        return;
    GameBPM::endScore = 0;
    GameBPM::endtRanking = 0;
    GameBPM::EndGame();
    Screen::Instance().setNeverSleep(true);
}

void SummaryPanel::Update()
{
    countDownTimer += Time::Delta();
    if (countDownTimer < 1)
        return;
    countDownTimer = 0; // The excess is dropped.
    if (m_remainder <= 0)
        return;
    m_remainder -= 1;
    countDownText.setText(QString::number(int(m_remainder)));
}
