#include "PopUpdataVer.h"

#include "account/tools/Tool.h"
#include "platform/engine/KeyValueStore.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObjects.h"
#include "platform/framework/forms/UIComponent.h"
#include "platform/framework/forms/UIPopup.h"
#include "shell/GameEntry.h"
#include "shell/forms/UIFormAssetNames.h"

void PopUpdataVer::Show(const QString& versionDescription, int updateType)
{
    UIPopup* const popup = UIPopup::GetPopup(PopupName);
    if (!popup)
        return;
    if (PopUpdataVer* const rules = GetComponent<PopUpdataVer>(popup))
        rules->SetIsMandatoryUpdate(updateType == 0);
    popup->SetLabelsTexts({GameEntry::GetLocalText("New version found"), versionDescription});
    popup->Show();
}

void PopUpdataVer::SetIsMandatoryUpdate(bool mandatory)
{
    m_isMandatoryUpdate = mandatory;
    closeButton.setActive(!mandatory);
}

void PopUpdataVer::Start()
{
    updateButton.OnClick(this, [] { Brennolt::Tool::AppUpdateVer(); });
    closeButton.OnClick(this, [] { Close(); });
}

void PopUpdataVer::Close()
{
    // In the main scene the user is logged in already: there is nothing to go on to.
    if (SceneManager::Instance().LoadedScenes().contains("Main"))
        return;
    // Only an agreement counts as consent, and the number page would record one.
    const bool agreed = Preferences::Instance().HasKey("PrivacyStr");
    GameEntry::UI->OpenUIForm(agreed ? UIFormAssetNames::View_Login : UIFormAssetNames::View_UIView_PrivacyPolicy);
}
