/*
 * Opens a details page for whatever the player taps on the games tab. A button message is looked
 * up by name in a constant table and becomes a GameInfo for View_GameDetail, while a course card
 * hands its own record to JumpNextPage, which opens View_G02_GameDetail. Both routes write the
 * name into the static GameBPM fields before they call GameClick. Showing and hiding the page also
 * drives the shared isHomePage flag, through a delayed routine.
 */
#include "G01_GamesPage.h"

#include "backend/analytics/AnalyticsEvents.h"
#include "device/host/ThirdPartySdkManager.h"
#include "games/mole/MoleGame.h"
#include "games/reaction/ReactionFlowManager.h"
#include "games/torch/TorchManager.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObjects.h"
#include "platform/framework/forms/UIComponent.h"
#include "shell/MiscUtils.h"
#include "shell/forms/UIFormAssetNames.h"
#include "shell/forms/UIStack.h"
#include "training/catalogue/CourseToShowItemUI.h"
#include "ui/text/Format.h"

namespace {

struct PoseGame {
    // Matched exactly, case included, against ButtonMessage::ButtonName.
    const char* button;
    /// Also the analytics name.
    const char* name;
    const char* scene;
    // A pointer to member, because the table is constant while the image belongs to a page
    // instance; GameOf resolves it with this->*.
    QUrl G01_GamesPage::*cover;
    /// The length of a run, as the game's own clock counts it, so that the tile and the details say what it lasts.
    int seconds;
    /// What a run burns, at about eight kilocalories a minute of play.
    int calories;
    // A key for GetLocalText, not the text shown.
    const char* difficulty;
};

// The lengths follow the games' own constants, but the calories are typed by hand and must be
// changed along with them: Mole runs 120 seconds, 2 minutes at 8 a minute, hence 16.
constexpr PoseGame PoseGames[] = {
    {"Mole", "踩地鼠", "Mole", &G01_GamesPage::MoleSP, MoleGame::MoleGameManager::GameTotalTimeSeconds, 16, "G01.Easy"},
    {"Torch", "传火炬", "Torch", &G01_GamesPage::TorchSP, TorchGame::TorchManager::GameTotalTimeSeconds, 8, "G01.Easy"},
    {"ReactionFlow", "节奏点", "ReactionFlow", &G01_GamesPage::ReactionFlowSP,
     ReactionFlow::ReactionFlowManager::GameTotalTimeSeconds, 12, "G01.Medium"},
};

/// "minutes'seconds", as a game's details read it: "1'30".
QString DurationText(int seconds)
{
    // Seconds are padded to two digits: 125 gives 125 / 60 = 2 and 125 % 60 = 5, read as 2'05.
    return QString("%1'%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QChar('0'));
}

// The result points into the constant table, so it stays valid and is not to be deleted; an
// unknown name gives null.
const PoseGame* PoseGameOf(const QString& buttonName)
{
    const auto found = std::ranges::find_if(PoseGames, [&](const PoseGame& game) { return buttonName == game.button; });
    return found == std::end(PoseGames) ? nullptr : found;
}

// A missing key yields an invalid QVariant, which converts to an empty string or list, so partial
// records are accepted.
CourseToShowInfo RecordOf(const QVariantMap& fields)
{
    return {
        .courseDesc = fields.value("courseDesc").toString(),
        .courseName = fields.value("courseName").toString(),
        .courseShowLabels = fields.value("courseShowLabels").toStringList(),
        .courseShowLabelUuids = fields.value("courseShowLabelUuids").toStringList(),
        .courseUuid = fields.value("courseUuid").toString(),
        .coverOssUuidUrl = fields.value("coverOssUuidUrl").toString(),
        .teacherNickName = fields.value("teacherNickName").toString(),
        .isPayView = fields.value("isPayView").toString(),
        .operationCustomLabel = fields.value("operationCustomLabel").toString(),
    };
}

} // namespace

// The signal is found by name at run time, so btn's C++ type need not declare clicked. btn must be
// set before this runs, or the click is not connected.
void G01_ButtonJumpPage::Start()
{
    if (btn)
        connect(btn, SIGNAL(clicked()), this, SLOT(OnClick()));
}

void G01_ButtonJumpPage::OnClick()
{
    // The placeholder card is not clickable, however its click arrives.
    if (!action || !btn || !btn->isEnabled() || !courseToShowItemUI || !courseToShowItemUI->CourseToShowInfo())
        return;
    action(*courseToShowItemUI->CourseToShowInfo());
}

void G01_GamesPage::OnInit(const OpenRequest& request)
{
    // TestCreate appends cards without clearing earlier ones, so it belongs in the initialisation
    // and not in OnOpen, where reopening would duplicate them.
    TestCreate();
    UIViewForm::OnInit(request);
}

void G01_GamesPage::OnOpen(const OpenRequest& request)
{
    UIViewForm::OnOpen(request);
    GameBPM::entranceFirst = "0";
    GameBPM::entranceSecond = "0";
    GameBPM::gameId = "1";
    GameBPM::gameTime = 0;
    GameBPM::gameDiffculty = "1";
}

void G01_GamesPage::OnReveal()
{
    UIViewForm::OnReveal();
    // The back press that revealed the tab does not count towards quitting.
    GameEntry::UIStack->index = UIStack::RootJustRevealed;
}

void G01_GamesPage::InternalSetVisible(bool visible)
{
    UIViewForm::InternalSetVisible(visible);
    // Stopped before either branch: a page hidden within the second would otherwise still set
    // isHomePage to true, and a page shown again starts a full new wait.
    m_settle.Stop();
    if (!visible) {
        MiscUtils::isHomePage = false;
        return;
    }
    GameEntry::UI->VerticalScreen();
    ThirdPartySdkManager::SetVerticalBarScreen();
    m_settle = StartCoroutine(SettleAsRootPage());
}

Routine G01_GamesPage::SettleAsRootPage()
{
    co_await Seconds(1);
    MiscUtils::isHomePage = true;
}

std::optional<GameInfo> G01_GamesPage::GameOf(const QString& buttonName) const
{
    const PoseGame* const game = PoseGameOf(buttonName);
    if (!game)
        return std::nullopt;
    return GameInfo{
        .Cover = GameCover(this->*game->cover),
        .GameName = GameEntry::GetLocalText(game->name),
        .GameDuration = DurationText(game->seconds),
        .GameDesc = "",
        .Calories = QString::number(game->calories),
        .Difficulty = GameEntry::GetLocalText(game->difficulty),
        .GameScene = game->scene,
    };
}

QString G01_GamesPage::lengthOf(const QString& buttonName) const
{
    const PoseGame* const game = PoseGameOf(buttonName);
    return game ? Format::ClipLength(game->seconds) : QString();
}

void G01_GamesPage::OnButtonMessage(const ButtonMessage& message)
{
    UIViewForm::OnButtonMessage(message);
    const std::optional<GameInfo> game = GameOf(message.ButtonName);
    if (!game)
        return;
    // The lookup cannot be null here, since GameOf succeeded with the same name. The untranslated
    // name is stored, so analytics does not vary with the language.
    GameBPM::gameName = PoseGameOf(message.ButtonName)->name;
    GameBPM::GameClick();
    PushAndOpen(UIFormAssetNames::View_GameDetail, *game);
}

void G01_GamesPage::JumpNextPage(const CourseToShowInfo& record)
{
    GameBPM::gameName = record.courseName;
    GameBPM::GameClick();
    PushAndOpen(UIFormAssetNames::View_G02_GameDetail, record);
}

void G01_GamesPage::TestCreate()
{
    for (const QVariant& fields : std::as_const(testCreate))
        MakeCard(RecordOf(fields.toMap()), true);
    // Added even when testCreate is empty, so the list ends with the placeholder.
    MakeCard({.courseDesc = "", .courseName = GameEntry::GetLocalText("G01.Stay tuned"), .courseUuid = PlaceholderUuid},
             false);
}

void G01_GamesPage::MakeCard(const CourseToShowInfo& record, bool clickable)
{
    if (!courseToShowItem || !cardParent) {
        Log::Error("G01_GamesPage: no card template or no parent for the cards");
        return;
    }
    QQuickItem* const card = Assets::Instantiate(courseToShowItem, cardParent);
    if (!card)
        return;
    m_cards.emplace_back(card);
    auto* const info = GetComponent<CourseToShowItemUI>(card);
    auto* const jump = AddComponent<G01_ButtonJumpPage>(card);
    // The lambda holds the page by raw pointer, so the card must not deliver clicks after the page
    // is gone.
    jump->action = [this](const CourseToShowInfo& pressed) { JumpNextPage(pressed); };
    jump->courseToShowItemUI = info;
    jump->btn = card;
    if (info) {
        info->SetCourseToShowInfo(record);
        info->_courseImage.setImage(GameCover(sp));
        info->_collect.setActive(false);
    }
    // btn is this same card, so the flag set here is the one OnClick tests.
    card->setEnabled(clickable);
}
