/*
 * Asks for consent and opens the login page once the agree button has stored it. The agreement
 * list requested in OnInit is kept for the two link buttons, which pass it on to open a page.
 * Opening one raises MiscUtils::isOpenEvent, and showing this form again lowers it after a delay.
 */
#include "PermissionAgree.h"

#include "Agreements.h"
#include "InstallSdk.h"
#include "backend/KorvatoWebAPI.h"
#include "backend/analytics/Analytics.h"
#include "platform/engine/Engine.h"
#include "platform/engine/KeyValueStore.h"
#include "platform/engine/SceneObjects.h"
#include "shell/MiscUtils.h"
#include "shell/forms/UIFormAssetNames.h"
#include "shell/forms/UIStack.h"

void PermissionAgree::OnInit(const OpenRequest& request)
{
    UIViewForm::OnInit(request);
    GameEntry::UIStack->HideLoadingPop();
    // No install data is asked for before the user has agreed.
    if (InstallSdk* const installSdk = GetComponent<InstallSdk>(item()))
        installSdk->Init();
    KorvatoWebAPI::GetFaqInfoList(Agreements::FaqType,
                                  WhileAlive([this](const FaqInfoList& reply) { faqInfoList = reply; }));

    mAgreeBtn.OnClick(this, [this] {
        // PopUpdataVer::Close tests whether this key exists, not its value: once stored, closing
        // the version pop-up leads to View_Login.
        Preferences::Instance().SetInt("PrivacyStr", 1);
        Preferences::Instance().SetInt("InstallSdkStr", 1);
        GameEntry::UIStack->PushAndOpen(UIFormAssetNames::View_Login);
        Devices::Get<Analytics>().Start();
    });
    mNoagreeBtn.OnClick(this, [] { Engine::Instance().Quit(); });
    mSamllagreementBtn.OnClick(this, [this] { OpenAgreement(Agreements::UserAgreement); });
    mPrivacyBtn.OnClick(this, [this] { OpenAgreement(Agreements::PrivacyPolicy); });

    mContentTxt.setText(GameEntry::GetLocalText("PermissionAgree"));
    MiscUtils::isOpenEvent = false;
}

void PermissionAgree::OpenAgreement(int index)
{
    // So that back closes the web page again.
    MiscUtils::isOpenEvent = true;
    Agreements::Open(faqInfoList, index);
}

void PermissionAgree::InternalSetVisible(bool visible)
{
    UIViewForm::InternalSetVisible(visible);
    // A wait left running after the page is hidden could clear the flag that OpenAgreement has
    // just set. Showing the page again starts a full second anew.
    m_closeBack.Stop();
    if (visible)
        m_closeBack = StartCoroutine(CloseBackLater());
}

Routine PermissionAgree::CloseBackLater()
{
    // The back press that closed a web page must not count towards quitting.
    co_await Seconds(1);
    MiscUtils::isOpenEvent = false;
}
