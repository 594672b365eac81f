/*
 * Collects the phone area and number, or makes up a guest identity, and passes them to the code
 * page in one reused userData record. Both ways in rewrite the area, the number and JumpLogin
 * before GoToCode, so nothing is left over from an earlier attempt. The page also controls
 * MiscUtils::IsOpenBack, which it sets one second after it is shown and clears when it is hidden.
 */
#include "A04_Login.h"

#include "Agreements.h"
#include "backend/KorvatoWebAPI.h"
#include "backend/analytics/AnalyticsEvents.h"
#include "device/host/ThirdPartySdkManager.h"
#include "platform/engine/KeyValueStore.h"
#include "shell/MiscUtils.h"
#include "shell/forms/UIFormAssetNames.h"
#include "shell/forms/UIStack.h"

#include <QRandomGenerator>

void A04_Login::OnInit(const OpenRequest& request)
{
    phoneArea.setOptions({"86"});
    phoneArea.SetValueWithoutNotify(0);
    phoneAreaImage.setInteractable(false);
    GameEntry::UIStack->HideLoadingPop();
    // Reaching this page counts as consent.
    Preferences::Instance().SetInt("PrivacyStr", 1);
    // The code page looks for this key before it asks for the install data.
    Preferences::Instance().SetInt("InstallSdkStr", 1);

    m_area = phoneArea.SelectedText();
    userData.phoneArea = m_area;
    userData.phoneNumber = phoneNumber.text();
    phoneNumber.AddValidator([](QChar c) { return c.isDigit(); });

    userAgreement.OnClick(this, [this] { Agreements::Open(faqInfoList, Agreements::UserAgreement); });
    privacyAgreement.OnClick(this, [this] { Agreements::Open(faqInfoList, Agreements::PrivacyPolicy); });
    nextPage.OnClick(this, [this] {
        userData.phoneArea = m_area;
        userData.phoneNumber = phoneNumber.text();
        // A guest attempt before must not send this number with the guest code.
        userData.JumpLogin = false;
        GoToCode();
        BuriedPointManagement analytics;
        analytics.phoneNum = userData.phoneNumber;
        analytics.GetVerificationCode();
    });
    languageButton.OnClick(this, [this] { PushAndOpen(UIFormAssetNames::UIView_E00_1_LanguageSetting, true); });
    jumpLogin.OnClick(this, [this] {
        userData.phoneArea = GuestArea;
        // The upper bound is exclusive, so the guest number has six digits, from 100000 to 999998.
        userData.phoneNumber = QString::number(QRandomGenerator::global()->bounded(100000, 999999));
        userData.JumpLogin = true;
        GoToCode();
    });
    MiscUtils::isOpenEvent = true;
    // Until this reply is in, faqInfoList has no entries and the two agreement buttons open
    // nothing.
    KorvatoWebAPI::GetFaqInfoList(Agreements::FaqType,
                                  WhileAlive([this](const FaqInfoList& reply) { faqInfoList = reply; }));

    UIViewForm::OnInit(request);
    ThirdPartySdkManager::SetVerticalBarScreen();
}

void A04_Login::GoToCode()
{
    PushAndOpen(UIFormAssetNames::View_GetVerificationCode, userData);
}

void A04_Login::OnStartShowUI()
{
    UIViewForm::OnStartShowUI();
    // An earlier wait is dropped first, so that the full second counts from the latest showing.
    m_openBack.Stop();
    m_openBack = StartCoroutine(OpenBackLater());
}

void A04_Login::InternalSetVisible(bool visible)
{
    UIViewForm::InternalSetVisible(visible);
    if (!visible) {
        // The wait has to stop as well; otherwise it could set IsOpenBack after the page was
        // hidden.
        m_openBack.Stop();
        MiscUtils::IsOpenBack = false;
    }
}

Routine A04_Login::OpenBackLater()
{
    // The back press that brought the user back here must not count towards quitting.
    co_await Seconds(1);
    MiscUtils::IsOpenBack = true;
}
