#include "D02_2_Form.h"

#include "backend/userdata/UserDataConfigComponent.h"
#include "platform/framework/SettingComponent.h"
#include "platform/framework/forms/UIComponent.h"
#include "platform/framework/forms/ViewLayer.h"
#include "shell/forms/UIStack.h"

void D02_2_Form::OnInit(const OpenRequest& request)
{
    UIViewForm::OnInit(request);
    backBtn.OnClick(this, [this] { BackEvent(); });
    // The training page under this one hears the back button too, and would end the run: the key closes this page
    // alone, as its own button does.
    if (ViewLayer::Exists()) {
        ViewLayer::Instance().TakeBackKey(this, [this] {
            if (!Visible())
                return false;
            BackEvent();
            return true;
        });
    }
    conciseToggle.OnValueChanged(this, [](bool on) { GameEntry::UserData->SetConciseMode(on); });
    _bigSizeToggle.OnValueChanged(this, [](bool on) {
        if (!on)
            return;
        GameEntry::Setting->SetBool(PersonalScreenSizeSettingKey, false);
        GameEntry::UIStack->ShowToastPopWidthLocalText("E02_2_Switched to maximum screen");
    });
    _smallSizeToggle.OnValueChanged(this, [](bool on) {
        if (!on)
            return;
        GameEntry::Setting->SetBool(PersonalScreenSizeSettingKey, true);
        GameEntry::UIStack->ShowToastPopWidthLocalText("E02_2_Switched to default screen");
    });
}

void D02_2_Form::OnOpen(const OpenRequest& request)
{
    UIViewForm::OnOpen(request);
    conciseToggle.SetIsOnWithoutNotify(GameEntry::UserData->IsConciseMode());
    // The training layout takes the personal size when nothing is stored, and so does this page.
    const bool personal = GameEntry::Setting->GetBool(PersonalScreenSizeSettingKey, true);
    _bigSizeToggle.SetIsOnWithoutNotify(!personal);
    _smallSizeToggle.SetIsOnWithoutNotify(personal);
}

void D02_2_Form::BackEvent()
{
    GameEntry::UI->CloseUIForm(this);
}
