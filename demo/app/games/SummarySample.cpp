/*
 * Fills the saved records with made-up players, then shows the summary over a picture of the
 * scene. Start writes the players and their painted faces first and leaves the rest to the
 * coroutine Show. Show takes the screenshot, hands the panel a run and makes the summary visible,
 * in that order.
 */
#include "SummarySample.h"

#include "games/records/IconManager.h"
#include "games/records/SaveHelper.h"
#include "games/records/SummaryPanel.h"
#include "platform/engine/SceneObjects.h"

#include <QDateTime>
#include <QPainter>

namespace {

// Paints from back to front, so order matters: the skin ellipse covers most of the hair and leaves
// a rim. The hair's top is at 110 - 80 = 30 and the face's at 132 - 72 = 60, so 30 pixels show
// above the forehead.
QImage PaintFace(QColor skin, QColor hair)
{
    QImage face(256, 256, QImage::Format_RGBA8888);
    face.fill(QColor(0x3C445A));
    QPainter painter(&face);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(skin.darker(115));
    painter.drawEllipse(QPointF(128, 300), 110, 80);
    painter.setBrush(hair);
    painter.drawEllipse(QPointF(128, 110), 78, 80);
    painter.setBrush(skin);
    painter.drawEllipse(QPointF(128, 132), 64, 72);
    return face;
}

} // namespace

void SummarySample::Start()
{
    const qint64 now = GameTicks::Now();
    const auto run = [now](const QString& name, int score, int daysAgo) {
        TorchGamePlayer player;
        player.Name = name;
        player.Score = score;
        // The score shifts the time too, so that runs differ by more than whole days. The cast to
        // qint64 comes before the multiplication, which would overflow an int from a score of 4
        // on.
        player.DateTimeTicks = now - daysAgo * GameTicks::PerDay - qint64(score) * 600'000'000;
        return player;
    };
    SaveHelper::SaveTorchGamePlayers({run("Lin Xiaoyu", 96, 1), run("Morning runner", 88, 3), run("张伟", 71, 6),
                                      run("Alexandra Konstantinopoulou", 64, 9)});
    IconManager::SaveIcon("Lin Xiaoyu", PaintFace(QColor(0xF1C6A5), QColor(0x2B1B17)));
    IconManager::SaveIcon("Morning runner", PaintFace(QColor(0xC68A62), QColor(0x5A3825)));
    IconManager::SaveIcon("张伟", PaintFace(QColor(0xE8B894), QColor(0x111111)));
    StartCoroutine(Show());
}

Routine SummarySample::Show()
{
    co_await NextFrame(); // The backdrop is drawn once before it is taken.
    IconManager::CapScreen();
    // The summary may have been destroyed while the coroutine waited for the frame.
    if (!m_summary)
        co_return;
    if (auto* panel = GetComponent<SummaryPanel>(m_summary)) {
        // The name is that of a stored player with a saved icon, and 93 falls between the stored
        // scores 96 and 88.
        auto record = std::make_shared<TorchGamePlayer>();
        record->Name = "Morning runner";
        record->Score = 93;
        record->DateTimeTicks = GameTicks::Now();
        panel->SetRun(record);
    }
    // Comes after CapScreen, so that the summary is not made visible before the picture is taken,
    // and after SetRun, so that it appears with its run.
    m_summary->setVisible(true);
}
