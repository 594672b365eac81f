/*
 * Runs the settings pages: the home page with its links, the choice of language, and a switch
 * between two modes. GameEntry::UserData holds the state they share, so a choice is written there
 * and read back when a page is shown. A new language takes effect in two steps: Choose stores the
 * code at once, and closing the page reloads the scene if the stored code has changed.
 */
#include "SettingForms.h"

#include "backend/KorvatoWebAPI.h"
#include "backend/userdata/UserDataConfigComponent.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "shell/GameEntry.h"
#include "shell/forms/UIFormAssetNames.h"

using namespace UIFormAssetNames;

void SettingHomeForm::OnInit(const OpenRequest& request)
{
    UIViewForm::OnInit(request);
    const auto bind = [this](ButtonState& button, const QString& form, const OpenRequest& data = {}) {
        // The form and its data are captured by value, since the parameters of bind are gone by
        // the time of a click.
        button.OnClick(this, [this, form, data] { PushAndOpen(form, data); });
    };
    bind(MembersBtn, UIView_E01_Member);
    bind(MyInfoBtn, UIView_E02_Myinfo);
    bind(NewEvaluationBtn, UIView_F03_SelectDate);
    bind(CardVoucherPackage, UIView_E03_Coupon);
    bind(About, UIView_E04_AbotePage);
    // The bool tells the language page that it was not opened from login, so it reports choices to
    // the backend as well.
    bind(LanguageListBtn, UIView_E00_1_LanguageSetting, false);
    CardVoucherPackage.setActive(GameEntry::UserData->GetDisplayOffer());
}

void SettingHomeForm::OnReveal()
{
    UIViewForm::OnReveal();
    const QString code = GameEntry::UserData->GetLocalAbbData();
    QString name;
    // A stored code that the list lacks leaves the label empty.
    for (const LanguageItem& language : GameEntry::UserData->GetLanguageList().Language) {
        if (language.abb == code)
            name = language.name;
    }
    LanguageName.setText(name);
}

void SettingHomeForm::OnButtonClickMessage(const ButtonMessage& message)
{
    UIViewForm::OnButtonClickMessage(message);
    if (message.ButtonName == "UserOrderInfo")
        PushAndOpen(UIView_UserOrderRecords);
}

LanguageToggle::LanguageToggle(const LanguageItem& data, QObject* parent)
    : QObject(parent)
    , Data(data)
    , toggle(this, "Language_" + data.abb)
{
}

// Main wins when both scenes are loaded. With neither, the first loaded scene is taken, or an
// empty name when there is none.
QString E00_1_LanguageSetting::SceneToReload()
{
    const QStringList loaded = SceneManager::Instance().LoadedScenes();
    if (loaded.contains("Main"))
        return "Main";
    if (loaded.contains("Login"))
        return "Login";
    return loaded.value(0);
}

void E00_1_LanguageSetting::OnInit(const OpenRequest& request)
{
    UIViewForm::OnInit(request);
    if (const bool* const fromLogin = std::any_cast<bool>(&request))
        isLoginPage = *fromLogin;
    for (const LanguageItem& language : GameEntry::UserData->GetLanguageList().Language) {
        // Each code is offered once.
        if (toggles.contains(language.abb))
            continue;
        auto* const row = new LanguageToggle(language, this);
        m_rows << row;
        toggleGroup.Add(&row->toggle);
        toggles[language.abb] = row;
        row->toggle.OnValueChanged(this, [this, code = language.abb](bool on) {
            if (on)
                Choose(code);
        });
    }
    emit rowsChanged();
    const QString stored = GameEntry::UserData->GetLocalAbbData();
    if (const auto found = toggles.find(stored); found != toggles.end())
        found->second->toggle.setIsOn(true);
    // The mark that OnClose compares with. Going from "en" to "fr" and back to "en" before closing
    // ends where it began, so no scene is reloaded.
    currentLanguage = stored;
}

// The callbacks hold only the code and not the page, so a reply may come after the page has gone.
void E00_1_LanguageSetting::Choose(const QString& code)
{
    GameEntry::UserData->SetLocalAbbData(code);
    if (isLoginPage)
        return;
    // The choice stands either way; the next start of the main scene tells the backend again.
    KorvatoWebAPI::SetUserLanguage(
        code, [code](const ResponseData&) { Log::Info("The backend has the language " + code); },
        [code](const ResponseData& failure) {
            Log::Warning("The backend did not take the language " + code + ": " + failure.msg);
        });
}

void E00_1_LanguageSetting::OnClose(bool isShutdown, const OpenRequest& request)
{
    UIViewForm::OnClose(isShutdown, request);
    if (isShutdown || GameEntry::UserData->GetLocalAbbData() == currentLanguage)
        return;
    // Every page is made again, in the new language.
    GameEntry::ChangeScene(SceneToReload());
}

void E02_6_Form::OnInit(const OpenRequest& request)
{
    UIViewForm::OnInit(request);
    m_group.Add(&conciseToggle);
    m_group.Add(&smartToggle);
    // Only this toggle writes the setting: going off stores false, which OnOpen shows as smart.
    conciseToggle.OnValueChanged(this, [](bool on) { GameEntry::UserData->SetConciseMode(on); });
}

void E02_6_Form::OnOpen(const OpenRequest& request)
{
    UIViewForm::OnOpen(request);
    const bool concise = GameEntry::UserData->IsConciseMode();
    // Set without notifying, so that showing the stored mode does not write it back.
    conciseToggle.SetIsOnWithoutNotify(concise);
    smartToggle.SetIsOnWithoutNotify(!concise);
}
