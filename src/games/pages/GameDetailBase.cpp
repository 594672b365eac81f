/*
 * Builds and removes the one section row of a detail page and sends the page's facts to its texts
 * and to the analytics. SetGameLink replaces the row, GameLink finds its component, and
 * DestroyGameLink takes it away again.
 */
#include "GameDetailBase.h"

#include "GameInfo.h"
#include "backend/analytics/AnalyticsEvents.h"
#include "device/host/ThirdPartySdkManager.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObjects.h"
#include "platform/framework/forms/UIComponent.h"
#include "training/details/CourseSecitionGroup.h"
#include "ui/text/Format.h"

CourseSectionItem* GameDetailBase::GameLink() const
{
    return _gamelink ? GetComponent<CourseSectionItem>(_gamelink) : nullptr;
}

void GameDetailBase::BindStart()
{
    // The exchange returns the old flag, so a second call leaves before it adds a second handler
    // and a press starts one game.
    if (std::exchange(m_startBound, true))
        return;
    startPlay.OnClick(this, [this] { StartPlay(); });
}

int GameDetailBase::SetGameLink(const QString& duration)
{
    DestroyGameLink();
    if (!gameLink || !gameLinkInsParent) {
        Log::Error(Name() + ": no template for the level row");
        // The length does not depend on the row, so callers can still show it when the template is
        // missing.
        return GameBarSeconds(duration);
    }
    _gamelink = Assets::Instantiate(gameLink, gameLinkInsParent);
    if (CourseSectionItem* const row = GameLink()) {
        row->Name.setText(GameEntry::GetLocalText("G02.primary"));
        const int seconds = GameBarSeconds(duration);
        // A text that gives no seconds is shown as it came.
        row->Duration.setText(seconds > 0 ? Format::ClipLength(seconds) : duration);
        row->RankBtn.setActive(false);
        row->ExplainBtn.setActive(false);
        row->ARTag.setActive(false);
        toggleGroup.Add(&row->Toggle);
        row->Toggle.SetIsOnWithoutNotify(false);
    }
    return GameBarSeconds(duration);
}

void GameDetailBase::ShowFacts(const QString& calories, const QString& difficulty, int seconds)
{
    CaloriesText.setText(calories);
    DifficultyText.setText(difficulty);
    DurationText.setText(Format::ClipLength(seconds));
}

void GameDetailBase::DestroyGameLink()
{
    // The group was given a pointer to the row's toggle, so the toggle leaves it while the row
    // still exists.
    if (CourseSectionItem* const row = GameLink())
        toggleGroup.Remove(&row->Toggle);
    if (_gamelink)
        Destroy(_gamelink);
    _gamelink = nullptr;
}

void GameDetailBase::SendDetailView()
{
    GameBPM::gameId = "1";
    // Minutes to seconds: "2.5" gives 150, and a text that is no number gives 0.
    GameBPM::gameTime = CourseDuration.trimmed().toFloat() * 60;
    GameBPM::gameDiffculty = Difficulty;
    GameBPM::GameDetailview();
}

void GameDetailBase::ToPortrait()
{
    GameEntry::UI->VerticalScreen();
    ThirdPartySdkManager::SetVerticalBarScreen();
}
