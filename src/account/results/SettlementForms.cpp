/*
 * Shows the result of one past run in a normal or a smart layout and leads on to its analysis
 * pages, the leaderboard and sharing. Opening the page picks the layout from the play style,
 * blanks the figures and fills in what the record already knows. RequestSettlement then asks for
 * the rest, and its reply goes through Fill, which writes both layouts whichever one is showing.
 * The click handlers are bound once and read the stored record when pressed, so they follow the
 * run on display.
 */
#include "SettlementForms.h"

#include "account/tools/Food.h"
#include "account/tools/ReadNumber.h"
#include "backend/KorvatoWebAPI.h"
#include "backend/images/WebTextureManager.h"
#include "backend/records/ResultRecords.h"
#include "backend/records/WireTime.h"
#include "backend/userdata/UserDataConfigComponent.h"
#include "platform/framework/Texts.h"
#include "shell/GameEntry.h"
#include "shell/forms/UIFormAssetNames.h"
#include "ui/text/Format.h"

#include <algorithm>

using namespace UIFormAssetNames;

// An unknown style leaves the text empty instead of naming a wrong mode.
void F02_4_PlayMode::SetData(const QString& playStyle)
{
    if (playStyle == "0")
        setText(GameEntry::GetLocalText("NormalMode"));
    else if (playStyle == "1")
        setText(GameEntry::GetLocalText("SmartMode"));
    else if (playStyle == "2")
        setText(GameEntry::GetLocalText("ARMode"));
    else
        setText({});
}

void F02_4_PlayCount::SetData(const QString& count)
{
    // The words stand apart from the number, as the app writes every count in a sentence.
    setText(GameEntry::GetLocalText("times1") + " " + Format::Count(ReadNumber::Integer(count)) + " "
            + GameEntry::GetLocalText("times2"));
}

// A style other than "0" and "1" counts as AR as long as it is not empty. An empty style clears
// the stored key too, so that the key of an earlier share does not remain.
QString F02_4_0_NormalModeSettlement::ShareKey(const QString& playStyle)
{
    if (playStyle.isEmpty()) {
        shareKey.clear();
        Log::Error("shareKey is null");
    } else if (playStyle == "0") {
        shareKey = "share_mormal_model";
    } else if (playStyle == "1") {
        shareKey = "share_Intelligent_model";
    } else {
        shareKey = "share_ar_model";
    }
    return shareKey;
}

// VrMode uses the normal layout, as only smart mode has its own. The comparison is offered for
// smart runs alone, the intensity analysis for each mode.
void F02_4_0_NormalModeSettlement::SelectMode(Mode mode)
{
    const bool smart = mode == Mode::smartMode;
    normalModelParent.setActive(!smart);
    smartModelParent.setActive(smart);
    historyButton.setActive(smart);
    strengthButton.setActive(true);
}

// A negative length counts as 0. 90061 seconds are 25 hours, 1 minute and 1 second; the remainder
// of a day is 3661 seconds, which reads 01:01:01.
QString F02_4_0_NormalModeSettlement::Duration(qint64 seconds)
{
    // Only the hours of the last day are shown: a run of 25 hours reads 01:00:00.
    return Format::HoursClock(double(std::max<qint64>(seconds, 0) % (24 * 3600)));
}

float F02_4_0_NormalModeSettlement::AmountOfExercise(const QString& amountExercise)
{
    float amount = ReadNumber::Decimal(amountExercise.isEmpty() ? "0" : amountExercise);
    // "0.45" becomes 45 and "1" becomes 100, while "45" stays 45 and "250" is cut to 100. The
    // limit lies at 1 itself, so "1.5" is taken as already out of 100.
    if (amount <= 1)
        amount *= 100;
    return std::min(amount, 100.0f);
}

void F02_4_0_NormalModeSettlement::OnInit(const OpenRequest& request)
{
    strengthButton.OnClick(
        this, [this] { PushAndOpen(GetAssetBundleNameMy(UIView_F02_4_2_ExerciseIntensityAnalysis), logListItem); });
    historyButton.OnClick(
        this, [this] { PushAndOpen(GetAssetBundleNameMy(UIView_F02_4_3_HistoricalDataAnalysis), logListItem); });
    // Bound once, so that a page opened again does not push the leaderboard twice. The leaderboard is asked for with
    // the run's play id.
    smartMode.LeftButton.OnClick(this, [this] { PushAndOpen(UIView_F02_4_1_ScoreLeaderboard, logListItem.uuid); });
    RetrySettlement.OnClick(this, [this] { RequestSettlement(); });
    // The template's layout, which a run of an unknown style keeps.
    SelectMode(Mode::normalMode);
    UIViewForm::OnInit(request);
}

void F02_4_0_NormalModeSettlement::OnOpen(const OpenRequest& request)
{
    UIViewForm::OnOpen(request);
    if (const auto* item = std::any_cast<LogListItem>(&request))
        logListItem = *item;
    const QString& style = logListItem.playStyle;
    if (style == "0")
        SelectMode(Mode::normalMode);
    else if (style == "1")
        SelectMode(Mode::smartMode);
    else if (style == "2")
        SelectMode(Mode::VrMode);

    // The figures of the run shown before must not stand while this one's are asked for.
    Fill({});
    // This must follow Fill({}). Fill leaves the name alone when the reply has no course name, so
    // the record's video name stands until a reply brings a better one, and after a failed
    // request.
    totalName.setText(logListItem.videoName);
    RequestSettlement();
    ShowUser();
    const QDateTime created = WireTime::ParseDateTime(logListItem.createdTime);
    // A time that can't be parsed is shown as the record has it, not as an empty text.
    playTime.setText(created.isValid() ? Format::DateTime(created) : logListItem.createdTime);
    playMode.SetData(style);
}

void F02_4_0_NormalModeSettlement::RequestSettlement()
{
    SettlementState.setStatus(LoadState::Loading);
    KorvatoWebAPI::SelectSettlement(
        logListItem.uuid, WhileOpen([this](const SelectSettlement& reply) {
            SettlementState.setStatus(LoadState::Success);
            Fill(reply.data);
        }),
        // The run's name, day and mode stay; the figures wait for another try.
        WhileOpen([this](const ResponseData&) { SettlementState.setStatus(LoadState::Fail); }));
}

void F02_4_0_NormalModeSettlement::Fill(const SelectSettlementData& data)
{
    // The quantity and the name come back from the call itself and are used below; the picture is
    // delivered through the callback, which sets it in both layouts.
    const Brennolt::Tool::Food food = Brennolt::Tool::Calories2FoodSprite(
        ReadNumber::Integer(data.calorieVideo), WhileOpen([this](const QImage& picture) {
            normalMode.calorieFoodIcon.setImage(picture);
            smartMode.calorieFoodIcon.setImage(picture);
        }));
    const QString duration = Duration(data.playTime);
    const QString foodText = GameEntry::GetLocalText("Equivalent to") + " " + QString::number(food.quantity) + " "
                           + GameEntry::GetLocalText(food.displayKey);
    const QString calories = Format::Count(ReadNumber::Integer(data.calorieVideo));
    // The cast gives both entries of the list one type, which the loop needs to deduce it. Only
    // the members that SmartMode inherits are written here.
    for (NormalMode* layout : {&normalMode, static_cast<NormalMode*>(&smartMode)}) {
        layout->k.setText(calories);
        layout->time.setText(duration);
        layout->calorieFood.setText(foodText);
    }
    smartMode.ScoreNumber.setText(QString::number(ReadNumber::Integer(data.totalScore)));
    // A missing rank, or one of spaces alone, shows as "0".
    smartMode.Left.setText(data.rank.trimmed().isEmpty() ? "0" : data.rank.trimmed());
    if (!data.courseName.isEmpty())
        totalName.setText(data.courseName);

    // Completion is a fraction of 1, unlike the two rings below, which count to 100. A value above
    // its ring's maximum is cut: 1.2 fills the ring as 1 does.
    smartMode.LeftDowm.Set(std::min(ReadNumber::Decimal(data.isComplete), 1.0f), 1);
    smartMode.middleDown.Set(AmountOfExercise(data.amountExercise), 100);
    smartMode.rightDown.Set(std::min(ReadNumber::Decimal(data.accuracyScore), 100.0f), 100);
    playCount.SetData(data.playCount);
}

void F02_4_0_NormalModeSettlement::ShowUser()
{
    myName.setText(GameEntry::UserData->GetNickName());
    // The placeholder stands until a picture arrives, and comes back if that picture is null.
    // Resetting both before the request keeps an earlier user's photo from showing meanwhile.
    NoPhoto.setActive(true);
    myPhoto.setImage({});
    WebTextureManager::GetSprite(GameEntry::UserData->GetUserIcon(), WhileOpen([this](const QImage& picture) {
                                     myPhoto.setImage(picture);
                                     NoPhoto.setActive(picture.isNull());
                                 }));
}

void F02_4_0_NormalModeSettlement::OnButtonClickMessage(const ButtonMessage& message)
{
    UIViewForm::OnButtonClickMessage(message);
    // Sharing arrives as a named button message, not through an OnClick bound in OnInit. The key
    // is worked out on each press from the run on display.
    if (message.ButtonName == "share") {
        const QString key = ShareKey(logListItem.playStyle);
        GameEntry::SharePictureBySettleIntelligentModelData(logListItem.uuid, key);
        Log::Debug("share" + key);
    }
}
