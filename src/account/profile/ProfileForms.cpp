/*
 * Runs the pages on which a user views and edits the profile, and the four steps of the newcomer
 * questionnaire. The pages read the profile from GameEntry::UserData, send changes through its
 * Save calls, and fill themselves again once InitUserData has reloaded it. On the editing pages a
 * pop-up starts from the stored value and hands the choice to a callback, which saves it. Each
 * questionnaire step saves on "NextStep" and opens the next, while the earlier steps stay on the
 * window stack until "Skip" or the last step closes them.
 */
#include "ProfileForms.h"

#include "ProfilePops.h"
#include "backend/KorvatoWebAPI.h"
#include "backend/images/WebTextureManager.h"
#include "backend/records/AccountRecords.h"
#include "backend/records/WireTime.h"
#include "backend/userdata/UserDataConfigComponent.h"
#include "platform/devices/Gallery.h"
#include "platform/engine/SceneObjects.h"
#include "platform/framework/SettingComponent.h"
#include "platform/framework/forms/UIComponent.h"
#include "platform/framework/forms/ViewLayer.h"
#include "shell/GameEntry.h"
#include "shell/forms/UIFormAssetNames.h"
#include "shell/forms/UIStack.h"
#include "ui/text/Format.h"

#include <QRegularExpression>

using namespace UIFormAssetNames;

namespace {

// The profile keeps the sex as a number: 0 is a man and any other value reads as a woman.
// SelectSexAndDateVIew::SaveData writes the same coding.
QString SexWord(int sex)
{
    return GameEntry::GetLocalText(sex != 0 ? "woman" : "man");
}

/// The names at those rows, joined for a row's value.
QString Joined(const QStringList& names, const QList<int>& rows)
{
    QStringList chosen;
    for (const int row : rows) {
        // The rows come from the user's choice and the names from the configuration, so a row
        // without a name is left out. The order of the rows is kept: names A, B, C with rows 2, 5,
        // 0 give C and then A.
        if (row >= 0 && row < names.size())
            chosen << names[row];
    }
    return chosen.join(GameEntry::GetLocalText(","));
}

// Keeps the order of the items, so a row number means the same purpose in this list and in the
// configuration.
QStringList PurposeNames(const SportPurpose& purposes)
{
    QStringList names;
    for (const SportPurposeItem& item : purposes.sportPurposeItems)
        names << item.name;
    return names;
}

/// Closes the questionnaire pages that lie on the window stack under the showing one.
void CloseStepsBelow(int steps)
{
    // The caller passes how many steps precede its own: 1 from the height page, 2 from the sports
    // page, 3 from the goals page. The showing page is not counted, and the caller closes it
    // itself.
    for (int step = 0; step < steps; ++step) {
        // A null result is passed over, so a stack with fewer pages than expected closes only
        // those it has.
        if (UIFormLogic* const page = GameEntry::UIStack->Pop(false))
            GameEntry::UI->CloseUIForm(page);
    }
}

} // namespace

void MyInfoForm::OnInit(const OpenRequest& request)
{
    UIViewForm::OnInit(request);
    const std::pair<ButtonState*, QString> rows[] = {
        {&PersonalData, UIView_E02_1_PersonalData},   {&AccountAndSecurity, UIView_E02_2_AccountAndSecurity},
        {&HealthData, UIView_E02_3_HealthData},       {&MovementInformation, UIView_E02_4_MovementInformation},
        {&HeartRateBelt, UIView_E02_5_HeartRateBelt}, {&IntelligentCourseScreenSetting, UIView_E02_6},
    };
    // Each handler takes its own copy of the form's name, because the table is local and gone by
    // the time of a click.
    for (const auto& [button, form] : rows)
        button->OnClick(this, [this, form] { PushAndOpen(form); });
}

bool MyInfoPersonalDataForm::IsRealName(const QString& name)
{
    // The pattern covers U+4E00 to U+9FA5 and is anchored at both ends, so one Latin letter or
    // space refuses the whole name. {0,} would accept an empty text, hence the separate test for
    // it.
    static const QRegularExpression han("^[\\x{4e00}-\\x{9fa5}]{0,}$");
    return !name.isEmpty() && han.match(name).hasMatch();
}

void MyInfoPersonalDataForm::OnInit(const OpenRequest& request)
{
    UIViewForm::OnInit(request);
    // The full name appears only when the save is reported as successful. showName carries it here
    // from ChangeRealName, and naming this form as the context ends the connection when the form
    // is destroyed.
    connect(GameEntry::UserData.operator->(), &UserDataConfigComponent::SaveRealNameSuccess, this,
            [this] { RealNameText.setText(showName); });
    RetryProfile.OnClick(this, [this] { Reload(); });
    ChangeIconBtn.OnClick(this, [this] { ChangeIcon(); });
    NicknameBtn.OnClick(this, [this] {
        Profile::ShowPop<InputFieldPop>(InputFieldPop::PopupName, [this](InputFieldPop& pop) {
            pop.SetPopValue(GameEntry::UserData->GetNickName(), WhileOpen([this](const QString& nickname) {
                                // The new name shows before the save is sent; the callback below
                                // then fills the page from the stored profile.
                                NickNameText.setText(nickname);
                                // A refused name is taken back, and the page shows the one that stands.
                                GameEntry::UserData->SaveNickName(nickname, WhileOpen([this] { Fill(); }));
                            }));
        });
    });
    SexBtn.OnClick(this, [this] {
        Profile::ShowPop<SelectSexPop>(SelectSexPop::PopupName, [this](SelectSexPop& pop) {
            pop.SetPopValue(GameEntry::UserData->GetSex().value, WhileOpen([this](int sex) {
                                SexText.setText(SexWord(sex));
                                // No callback is passed for the sex, the birthday or the area, so
                                // the text set just before stands until the next Fill.
                                GameEntry::UserData->SaveSex(sex);
                            }));
        });
    });
    BirthDayBtn.OnClick(this, [this] {
        Profile::ShowPop<SelectBirthdayPop>(SelectBirthdayPop::PopupName, [this](SelectBirthdayPop& pop) {
            pop.SetPopValue(GameEntry::UserData->GetBirthday().value, WhileOpen([this](QDate date) {
                                BirthDayText.setText(Format::Date(date));
                                GameEntry::UserData->SaveBirthday(date);
                            }));
        });
    });
    AreaBtn.OnClick(this, [this] { ChangeArea(); });
    RealNameBtn.OnClick(this, [this] { ChangeRealName(); });
}

void MyInfoPersonalDataForm::OnOpen(const OpenRequest& request)
{
    UIViewForm::OnOpen(request);
    // The stored profile is shown first, so the page has content while the reload is under way; a
    // successful reload fills it again.
    Fill();
    Reload();
}

void MyInfoPersonalDataForm::Reload()
{
    ProfileState.setStatus(LoadState::Loading);
    // A failure changes only the state and leaves the texts of the last Fill in place.
    // RetryProfile comes back through this same method.
    GameEntry::UserData->InitUserData(WhileOpen([this] {
                                          ProfileState.setStatus(LoadState::Success);
                                          Fill();
                                      }),
                                      WhileOpen([this] { ProfileState.setStatus(LoadState::Fail); }));
}

void MyInfoPersonalDataForm::Fill()
{
    const UserDataConfigComponent& user = *GameEntry::UserData.operator->();
    NickNameText.setText(user.GetNickName());
    SexText.setText(SexWord(user.GetSex().value));
    BirthDayText.setText(Format::Date(user.GetBirthday().value));
    AreaText.setText(user.GetArea());
    // The full name's row is shown only for a user with group information, and its text is set
    // only in that case.
    realNameObj.setActive(user.GetHasGroupInfo());
    if (user.GetHasGroupInfo())
        RealNameText.setText(user.GetRealName());
    ShowIcon(user.GetUserIcon());
}

void MyInfoPersonalDataForm::ShowIcon(const QString& url)
{
    // Without an address the present picture stays, and so it does when the loaded picture turns
    // out to be null.
    if (url.isEmpty())
        return;
    WebTextureManager::GetSprite(url, WhileOpen([this](const QImage& picture) {
                                     if (!picture.isNull())
                                         IconImage.setImage(picture);
                                 }));
}

void MyInfoPersonalDataForm::ChangeIcon()
{
    Devices::Get<Gallery>().PickImage(
        GameEntry::GetLocalText("Select a icon image"), "image/*", WhileOpen([this](const QString& path) {
            // An empty path, or below a picture that cannot be decoded, ends the change before
            // anything is shown or saved.
            if (path.isEmpty())
                return;
            const GalleryPicture picture = Gallery::LoadImage(path, IconSide);
            if (picture.image.isNull())
                return;
            // Sending and showing are separate: the bytes are saved if there are any, and the
            // decoded picture is shown either way. When the save calls back, ShowIcon loads the
            // picture from the address the profile holds by then.
            if (!picture.bytes.isEmpty())
                GameEntry::UserData->SaveUserIcon(picture.bytes,
                                                  WhileOpen([this] { ShowIcon(GameEntry::UserData->GetUserIcon()); }));
            IconImage.setImage(picture.image);
        }));
}

void MyInfoPersonalDataForm::ChangeArea()
{
    const AreaProvince table = GameEntry::UserData->GetSysAreaCitys();
    // An area that is not "Province-City" cannot be changed here.
    const std::optional<std::pair<int, int>> rows =
        KorvatoCityPicker::Find(Profile::AreaTable(table), GameEntry::UserData->GetArea());
    if (!rows)
        return;
    // This lambda borrows table and rows, which are locals, so ShowPop has to run it before
    // returning. The callback inside it runs later, when the user has chosen, and therefore
    // captures only the form.
    Profile::ShowPop<SelectAreaPop>(SelectAreaPop::PopupName, [&](SelectAreaPop& pop) {
        pop.SetPopValue(table, rows->first, rows->second, WhileOpen([this](const QString& area) {
                            AreaText.setText(area);
                            GameEntry::UserData->SaveArea(area);
                        }));
    });
}

void MyInfoPersonalDataForm::ChangeRealName()
{
    Profile::ShowPop<RealNameInputField>(RealNameInputField::PopupName, [this](RealNameInputField& pop) {
        pop.SetPopValue(GameEntry::UserData->GetRealName(), WhileOpen([this](const QString& name) {
                            // A name that IsRealName refuses ends here with a toast, before
                            // showName is touched, so the name on the page and the one waiting for
                            // confirmation stay as they were.
                            if (!IsRealName(name)) {
                                GameEntry::UIStack->ShowToastPopWidthLocalText(
                                    "The value contains a maximum of 10 characters");
                                return;
                            }
                            // This must be set before the save, since the SaveRealNameSuccess
                            // handler shows it. RealNameText is not changed here, so a save that
                            // does not succeed leaves the old name on the page.
                            showName = name;
                            GameEntry::UserData->SaveRealName(name);
                        }));
    });
}

void HealthDataForm::OnInit(const OpenRequest& request)
{
    UIViewForm::OnInit(request);
    FillTexts();
    RetryHistory.OnClick(this, [this] { LoadHistory(); });
    HeightBtn.OnClick(this, [this] {
        Profile::ShowPop<SelectHeightAndWeightPop>(
            SelectHeightAndWeightPop::HeightPopupName, [this](SelectHeightAndWeightPop& pop) {
                // The profile holds millimetres and the pop-up works in centimetres. Dividing by a
                // float keeps the fraction: 1755 becomes 175.5, where a whole-number division
                // would give 175.
                pop.SetPopValue(GameEntry::UserData->GetHeight() / 10.0f,
                                WhileOpen([this](float centimetres) { SaveHeight(centimetres); }));
            });
    });
    WeightBtn.OnClick(this, [this] {
        Profile::ShowPop<SelectHeightAndWeightPop>(
            SelectHeightAndWeightPop::WeightPopupName, [this](SelectHeightAndWeightPop& pop) {
                // Grams become kilograms in the same way, so 62500 opens the pop-up at 62.5. The
                // class is the one used for the height; the popup name tells the two apart.
                pop.SetPopValue(GameEntry::UserData->GetWeight() / 1000.0f,
                                WhileOpen([this](float kilograms) { SaveWeight(kilograms); }));
            });
    });
}

void HealthDataForm::OnOpen(const OpenRequest& request)
{
    UIViewForm::OnOpen(request);
    LoadHistory();
}

void HealthDataForm::FillTexts()
{
    HeightText.setText(Profile::HeightText(GameEntry::UserData->GetHeight()));
    WeightText.setText(Profile::WeightText(GameEntry::UserData->GetWeight()));
}

void HealthDataForm::SaveHeight(float centimetres)
{
    // Text and save both use the converted whole number and not the pop-up's float, so the page
    // shows exactly the value that is sent.
    const int millimetres = Profile::Millimetres(centimetres);
    HeightText.setText(Profile::HeightText(millimetres));
    // The profile is reloaded once the backend has answered, so that the reload cannot bring the old value back, and
    // both texts show what it holds then: a refused change, which the toast reports, does not look saved.
    GameEntry::UserData->SaveHeight(millimetres, WhileOpen([this] { ReloadAfterSave(); }));
}

void HealthDataForm::SaveWeight(float kilograms)
{
    const int grams = Profile::Grams(kilograms);
    WeightText.setText(Profile::WeightText(grams));
    GameEntry::UserData->SaveWeight(grams, WhileOpen([this] { ReloadAfterSave(); }));
}

// Ends both saves. FillTexts replaces the texts set in advance with the stored values, and
// LoadHistory follows because a saved weight may change the chart. If this reload fails, the texts
// stay as they are.
void HealthDataForm::ReloadAfterSave()
{
    GameEntry::UserData->InitUserData(WhileOpen([this] {
        FillTexts();
        LoadHistory();
    }));
}

// Works in two chained requests: the profile is reloaded, and only when that succeeds is the
// weight history asked for. A failure of either one sets HistoryState to Fail, from which
// RetryHistory starts the whole chain again.
void HealthDataForm::LoadHistory()
{
    // The lists are emptied and the change is signalled before the requests go out, so the chart
    // does not show old points while loading.
    m_weights.clear();
    m_dates.clear();
    emit historyChanged();
    ChartTitle.setText(GameEntry::GetLocalText("Weight data sheet"));
    HistoryState.setStatus(LoadState::Loading);
    // The history request reports a failure with a ResponseData and InitUserData with no argument,
    // so each needs a callback of its own. This one is copied into the success callback, which
    // runs after LoadHistory has returned.
    const auto failed = WhileOpen([this](const ResponseData&) { HistoryState.setStatus(LoadState::Fail); });
    GameEntry::UserData->InitUserData(WhileOpen([this, failed] {
                                          KorvatoWebAPI::GetUserWeightChange(
                                              WhileOpen([this](const UserWeightChange& reply) {
                                                  // Holds the dates as received, for the title only;
                                                  // the axis uses the shorter form in m_dates.
                                                  QStringList sent;
                                                  for (const UserWeight& entry : reply.data) {
                                                      const QDate date = WireTime::ParseDateTime(entry.date).date();
                                                      // A date that cannot be read has no place on the axis.
                                                      if (!date.isValid())
                                                          continue;
                                                      // m_weights and m_dates run in parallel, one point
                                                      // at each index, so an entry goes into both or, if
                                                      // its date is unreadable, into neither. Grams become
                                                      // kilograms here: 62500 is drawn as 62.5.
                                                      m_weights << entry.weight / 1000.0;
                                                      // The label is month and day without leading zeros
                                                      // or a year, so the fifth of March reads "3/5".
                                                      m_dates << QString("%1/%2").arg(date.month()).arg(date.day());
                                                      sent << entry.date;
                                                  }
                                                  QString title = GameEntry::GetLocalText("Weight data sheet");
                                                  // The range runs from the first to the last readable
                                                  // entry in the order received; nothing is sorted
                                                  // here. A single entry gives one date in the
                                                  // brackets, and none leaves the plain title.
                                                  if (sent.size() >= 2)
                                                      title += "(" + sent.first() + " - " + sent.last() + ")";
                                                  else if (sent.size() == 1)
                                                      title += "(" + sent.first() + ")";
                                                  ChartTitle.setText(title);
                                                  // The test is on the points kept and not on the
                                                  // reply, so a reply whose dates are all unreadable
                                                  // counts as having no data.
                                                  HistoryState.setStatus(m_weights.isEmpty() ? LoadState::SuccessNotData
                                                                                             : LoadState::Success);
                                                  // Both properties share this signal, so it is sent
                                                  // only once the two lists are complete and of equal
                                                  // length.
                                                  emit historyChanged();
                                              }),
                                              failed);
                                      }),
                                      WhileOpen([this] { HistoryState.setStatus(LoadState::Fail); }));
}

void MovementInformationForm::OnInit(const OpenRequest& request)
{
    UIViewForm::OnInit(request);
    RetryProfile.OnClick(this, [this] { Reload(); });
    // Makes a fresh callback for each save: when the save has called back, the profile is
    // reloaded, and Fill then shows what it holds. The handlers below copy this helper, because it
    // is local to OnInit and they outlive that call.
    const auto answered = [this] {
        return WhileOpen([this] { GameEntry::UserData->InitUserData(WhileOpen([this] { Fill(); })); });
    };
    ExperienceSportsBtn.OnClick(this, [this, answered] {
        Profile::ShowPop<ExperienceSportsPop>(ExperienceSportsPop::PopupName, [&](ExperienceSportsPop& pop) {
            UserDataConfigComponent& user = *GameEntry::UserData.operator->();
            pop.SetPopValue(user.GetSysExperienceSports(), user.GetExperienceSports(),
                            WhileOpen([this, answered](int index) {
                                // The pop-up returns a row of the configuration's list.
                                // QStringList::value gives an empty text for a row outside it,
                                // where indexing would be invalid.
                                ExperienceSportsText.setText(
                                    GameEntry::UserData->GetSysExperienceSports().ExperienceNames.value(index));
                                GameEntry::UserData->SaveExperienceSports(index, answered());
                            }));
        });
    });
    TrainingPurposeBtn.OnClick(this, [this, answered] {
        Profile::ShowPop<SportPurposePop>(SportPurposePop::PopupName, [&](SportPurposePop& pop) {
            UserDataConfigComponent& user = *GameEntry::UserData.operator->();
            pop.SetPopValue(
                user.GetSysSportPurpose(), user.GetSportPurpose(), WhileOpen([this, answered](const QList<int>& rows) {
                    // The chosen rows are turned into names at once for the text, while the save
                    // sends the row numbers themselves.
                    TrainingPurposeText.setText(Joined(PurposeNames(GameEntry::UserData->GetSysSportPurpose()), rows));
                    GameEntry::UserData->SaveSportPurpose(rows, answered());
                }));
        });
    });
    DontMovePartsBtn.OnClick(this, [this, answered] {
        Profile::ShowPop<DontMovePartsPop>(DontMovePartsPop::PopupName, [&](DontMovePartsPop& pop) {
            UserDataConfigComponent& user = *GameEntry::UserData.operator->();
            pop.SetPopValue(user.GetSysDontMoveParts(), user.GetDontMoveParts(),
                            WhileOpen([this, answered](const QList<int>& rows) {
                                DontMovePartsText.setText(
                                    Joined(GameEntry::UserData->GetSysDontMoveParts().PartNames, rows));
                                GameEntry::UserData->SaveDontMoveParts(rows, answered());
                            }));
        });
    });
}

void MovementInformationForm::OnOpen(const OpenRequest& request)
{
    UIViewForm::OnOpen(request);
    // What is stored is shown before the reload and again after it, so the texts are not blank in
    // between.
    Fill();
    Reload();
}

void MovementInformationForm::Reload()
{
    ProfileState.setStatus(LoadState::Loading);
    GameEntry::UserData->InitUserData(WhileOpen([this] {
                                          ProfileState.setStatus(LoadState::Success);
                                          Fill();
                                      }),
                                      WhileOpen([this] { ProfileState.setStatus(LoadState::Fail); }));
}

void MovementInformationForm::Fill()
{
    const UserDataConfigComponent& user = *GameEntry::UserData.operator->();
    // The profile stores row numbers and the configuration holds the names, so both are needed for
    // a text. A number without a name gives an empty text here and is left out of the two joined
    // lists below.
    ExperienceSportsText.setText(user.GetSysExperienceSports().ExperienceNames.value(user.GetExperienceSports()));
    TrainingPurposeText.setText(Joined(PurposeNames(user.GetSysSportPurpose()), user.GetSportPurpose()));
    DontMovePartsText.setText(Joined(user.GetSysDontMoveParts().PartNames, user.GetDontMoveParts()));
}

void SelectSexAndDateVIew::OnInit(const OpenRequest& request)
{
    UIViewForm::OnInit(request);
    DateTimePickerBtn.OnClick(this, [this] { SelectTimeView.setActive(true); });
    TimePickerOkBtn.OnClick(this, [this] {
        DateText.setText(Format::Date(DateTimePicker.SelectedValue()));
        SelectTimeView.setActive(false);
        // Only the OK button sets this flag, and SaveData sends a birthday only when it is set. A
        // user who never confirms a date therefore has none sent.
        isChangeDate = true;
    });
    TimePickerCancelBtn.OnClick(this, [this] { SelectTimeView.setActive(false); });
}

void SelectSexAndDateVIew::OnOpen(const OpenRequest& request)
{
    UIViewForm::OnOpen(request);
    // The same form object may be opened again, so a date confirmed at an earlier opening must not
    // count for this one.
    isChangeDate = false;
    SelectTimeView.setActive(false);
    // SetSex takes true for a man, whom the profile stores as 0.
    SetSex(GameEntry::UserData->GetSex().value == 0);
    const QDate birthday = GameEntry::UserData->GetBirthday().value;
    SetDate(birthday.year(), birthday.month(), birthday.day());
}

::SelectSex* SelectSexAndDateVIew::Sex() const
{
    // Looked up in the page's layout on each call. The result is null if the layout has no such
    // component, so the callers test it.
    return GetComponent<::SelectSex>(item());
}

void SelectSexAndDateVIew::SetSex(bool isMan)
{
    if (::SelectSex* const sex = Sex())
        sex->SetSex(isMan);
}

bool SelectSexAndDateVIew::GetSex() const
{
    const ::SelectSex* const sex = Sex();
    // Without the component the answer is true, which stands for a man.
    return !sex || sex->GetSex();
}

void SelectSexAndDateVIew::SetDate(int year, int month, int day)
{
    DateTimePicker.SetDate(year, month, day);
    // The text is read back from the picker and not built from the arguments, so it shows the date
    // that a save would send.
    DateText.setText(Format::Date(DateTimePicker.SelectedValue()));
}

void SelectSexAndDateVIew::SaveData()
{
    // Turns the answer back into the stored number, the reverse of the test in OnOpen: true is
    // saved as 0 and false as 1.
    GameEntry::UserData->SaveSex(GetSex() ? 0 : 1);
    if (isChangeDate)
        GameEntry::UserData->SaveBirthday(DateTimePicker.SelectedValue());
}

void SelectSexAndDateVIew::OnButtonClickMessage(const ButtonMessage& message)
{
    UIViewForm::OnButtonClickMessage(message);
    if (message.ButtonName == "NextStep") {
        // The choices are sent before the next page opens, and the page does not wait for the
        // answer. A message with any other button name goes to the base class alone.
        SaveData();
        PushAndOpen(UIView_F03_1_SelectHeight);
    } else if (message.ButtonName == "Skip") {
        // This is the first step, so there are no earlier pages to close.
        GameEntry::UIStack->Pop(this);
    }
}

void SelectHeightView::OnInit(const OpenRequest& request)
{
    UIViewForm::OnInit(request);
    HeightRuler.setStartValue(500);
    HeightRuler.setValueCount(2000);
    HeightRuler.setSuffix("cm");
    WeightRuler.setStartValue(200);
    WeightRuler.setValueCount(2800);
    WeightRuler.setSuffix("kg");
}

void SelectHeightView::OnOpen(const OpenRequest& request)
{
    UIViewForm::OnOpen(request);
    // The rulers take the stored values at once, so that an early "NextStep" saves those and not the rulers' own.
    SetHeight(GameEntry::UserData->GetHeight() / 10.0f);
    // Stored grams become the kilograms the ruler works in: 62500 sets it to 62.5. SaveUserData
    // makes the opposite conversion.
    SetWeight(GameEntry::UserData->GetWeight() / 1000.0f);
}

void SelectHeightView::SaveUserData()
{
    // The rulers answer in centimetres and kilograms as floats, while the profile takes whole
    // millimetres and grams. Both values are saved even if the user moved neither ruler, which
    // sends back what OnOpen set.
    GameEntry::UserData->SaveHeight(Profile::Millimetres(GetHeight()));
    GameEntry::UserData->SaveWeight(Profile::Grams(GetWeight()));
}

void SelectHeightView::OnButtonClickMessage(const ButtonMessage& message)
{
    UIViewForm::OnButtonClickMessage(message);
    if (message.ButtonName == "NextStep") {
        SaveUserData();
        PushAndOpen(UIView_F00_SelectSports);
    } else if (message.ButtonName == "Skip") {
        // Closes step 1, which still lies under this page, so that "Skip" leaves the questionnaire
        // and does not go back one step.
        CloseStepsBelow(1);
        GameEntry::UIStack->Pop(this);
    }
}

void SelectSportsView::OnOpen(const OpenRequest& request)
{
    UIViewForm::OnOpen(request);
    const UserDataConfigComponent& user = *GameEntry::UserData.operator->();
    // Each half of the page is a component of its own; one that the layout lacks is passed over
    // and the other still gets its values.
    if (auto* const experience = GetComponent<ExperienceSportsUIComp>(item()))
        experience->SetExperienceSports(user.GetSysExperienceSports(), user.GetExperienceSports());
    if (auto* const purposes = GetComponent<SportPurposeUIComp>(item()))
        purposes->SetSportPurpose(user.GetSysSportPurpose(), user.GetSportPurpose());
}

void SelectSportsView::OnButtonClickMessage(const ButtonMessage& message)
{
    UIViewForm::OnButtonClickMessage(message);
    if (message.ButtonName == "NextStep") {
        if (auto* const experience = GetComponent<ExperienceSportsUIComp>(item()))
            GameEntry::UserData->SaveExperienceSports(experience->GetValue());
        if (auto* const purposes = GetComponent<SportPurposeUIComp>(item())) {
            // Kept in a static member because step 4 needs the rows after this page has handed
            // over, possibly before the profile has been reloaded with them.
            ChosenPurposes = purposes->GetValue();
            GameEntry::UserData->SaveSportPurpose(ChosenPurposes);
        }
        PushAndOpen(UIView_F01_1_SelectSetTarget);
    } else if (message.ButtonName == "Skip") {
        // Two steps lie under this page: sex and birthday, then height and weight.
        CloseStepsBelow(2);
        GameEntry::UIStack->Pop(this);
    }
}

QStringList SetTargetView::PurposeUuids(const SportPurpose& purposes, const QList<int>& rows)
{
    QStringList uuids;
    for (const int row : rows) {
        // A row outside the list is dropped, so with three purposes the rows 0 and 9 give only the
        // first one's uuid. No rows give an empty list.
        if (row >= 0 && row < purposes.sportPurposeItems.size())
            uuids << purposes.sportPurposeItems[row].uuid;
    }
    return uuids;
}

void SetTargetView::OnOpen(const OpenRequest& request)
{
    UIViewForm::OnOpen(request);
    const auto [week, calories] = Profile::GoalSliders(item());
    if (week)
        week->SetVlaue(float(GameEntry::UserData->GetTargetWeek()));
    // The calorie slider counts in hundreds: a stored goal of 1500 sets it to 15, and SaveGoals
    // turns 15 back into 1500.
    if (calories)
        calories->SetVlaue(float(GameEntry::UserData->GetTargetCalories() / 100));
}

void SetTargetView::OnButtonClickMessage(const ButtonMessage& message)
{
    UIViewForm::OnButtonClickMessage(message);
    if (message.ButtonName == "NextStep") {
        // Only finishing the last step sets this; "Skip" leaves the setting as it is.
        GameEntry::Setting->SetBool("NewcomerComplete", true);
        // The goals are read from the sliders, so this has to come before the page is closed
        // below.
        Profile::SaveGoals(item());
        CloseStepsBelow(3);
        // The page is closed before the recommendations open. What follows uses only static
        // members and GameEntry, nothing that belongs to this page, and it should stay so.
        GameEntry::UI->CloseUIForm(this);
        // The purposes of step 3, which the stored profile does not hold until it is reloaded.
        const QStringList labels =
            PurposeUuids(GameEntry::UserData->GetSysSportPurpose(), SelectSportsView::ChosenPurposes);
        // The function is empty until it has been installed, and calling an empty std::function
        // throws, hence the test.
        if (OpenRecommendations)
            OpenRecommendations(GameEntry::GetLocalText("Course recommendation"), labels);
        KorvatoWebAPI::EvaluationUpdate();
    } else if (message.ButtonName == "Skip") {
        CloseStepsBelow(3);
        GameEntry::UIStack->Pop(this);
    }
}

void SetTargetView_OnlyForm::OnInit(const OpenRequest& request)
{
    UIViewForm::OnInit(request);
    backEvent.OnClick(this, [this] { GameEntry::UI->CloseUIForm(this); });
    RetryProfile.OnClick(this, [this] { Reload(); });
}

void SetTargetView_OnlyForm::OnOpen(const OpenRequest& request)
{
    UIViewForm::OnOpen(request);
    Fill();
    Reload();
}

void SetTargetView_OnlyForm::Fill()
{
    const auto [week, calories] = Profile::GoalSliders(item());
    if (week)
        week->SetVlaue(float(GameEntry::UserData->GetTargetWeek()));
    if (calories)
        calories->SetVlaue(float(GameEntry::UserData->GetTargetCalories() / 100));
    // The values are read back from the sliders and not taken from the profile, since Reload
    // compares them for exact equality with what the sliders report. A missing slider counts as 0
    // and is not compared.
    shown = {week ? week->GetValue() : 0.0f, calories ? calories->GetValue() : 0.0f};
}

void SetTargetView_OnlyForm::Reload()
{
    ProfileState.setStatus(LoadState::Loading);
    GameEntry::UserData->InitUserData(WhileOpen([this] {
                                          ProfileState.setStatus(LoadState::Success);
                                          // A slider that the user has moved meanwhile keeps the user's value.
                                          const auto [week, calories] = Profile::GoalSliders(item());
                                          // Both sliders must stand where Fill left them. If Fill
                                          // showed 3 and 15 and the user moves the first to 4
                                          // during the reload, neither is refilled: the 4 stays,
                                          // and so does the 15.
                                          const bool untouched = (!week || week->GetValue() == shown.first)
                                                              && (!calories || calories->GetValue() == shown.second);
                                          if (untouched)
                                              Fill();
                                      }),
                                      WhileOpen([this] { ProfileState.setStatus(LoadState::Fail); }));
}

void SetTargetView_OnlyForm::OnButtonBackClickMessage(const ButtonMessage& message)
{
    // The goals are saved before the base class handles the button, while the page and its sliders
    // are still there to be read. Other buttons save nothing here.
    if (message.ButtonName == ViewLayer::BackButtonName)
        Profile::SaveGoals(item());
    UIViewForm::OnButtonBackClickMessage(message);
}

namespace Profile {

// Finds the sliders by object name among the page's behaviours, so a layout has to name them
// exactly "week" and "calories". One that is not found stays null, which the callers test; if two
// share a name, the later one is taken.
std::pair<SetSliderValue*, SetSliderValue*> GoalSliders(const QQuickItem* page)
{
    SetSliderValue* week = nullptr;
    SetSliderValue* calories = nullptr;
    for (Behaviour* behaviour : BehavioursIn(page)) {
        if (auto* const slider = qobject_cast<SetSliderValue*>(behaviour)) {
            if (slider->objectName() == "week")
                week = slider;
            else if (slider->objectName() == "calories")
                calories = slider;
        }
    }
    return {week, calories};
}

void SaveGoals(const QQuickItem* page)
{
    const auto [week, calories] = GoalSliders(page);
    if (week)
        GameEntry::UserData->SaveTargetWeek(int(week->GetValue()));
    // The cast drops the slider's fraction before the multiplication, so the saved goal is a whole
    // number of hundreds: 15.7 becomes 15 and is saved as 1500.
    if (calories)
        GameEntry::UserData->SaveTargetCalories(int(calories->GetValue()) * 100);
}

} // namespace Profile
