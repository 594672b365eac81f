#include "account/security/AccountSecurity.h"
#include "backend/KorvatoWebAPI.h"
#include "backend/userdata/UserDataConfigComponent.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/SceneObjects.h"
#include "platform/framework/forms/UIComponent.h"
#include "platform/framework/forms/UIPopup.h"
#include "shell/forms/UIFormAssetNames.h"
#include "tests/support/SteppedAccount.h"
#include "tests/support/TestBackend.h"

#include <QJsonArray>
#include <QJsonObject>

using namespace UIFormAssetNames;

namespace {

/// The backend's test user, signed in, on the pages of the account's security.
class AccountSecurity : public SteppedAccount {
protected:
    AccountSecurity()
    {
        settings.KorvatoWebApiAddrSetting.Addrs = {{.ServeAddress = backend.HttpAddress()}};
        Restart();
        LoadSceneWith("");
        SignInTestUser();
    }

    template <typename Form>
    static Form* Open(const QString& key)
    {
        GameEntry::UI->OpenUIForm(key, {});
        return dynamic_cast<Form*>(GameEntry::UI->GetUIForm(key));
    }

    /// The code pop-up, once it shows.
    VerificationCodePop* CodePop()
    {
        if (!StepUntil([] { return Popup(VerificationCodePop::PopupName) != nullptr; }))
            return nullptr;
        return GetComponent<VerificationCodePop>(Popup(VerificationCodePop::PopupName));
    }

    /// Lets the time pass until that much has gone by since the code of that clock was asked for.
    void UntilSinceSend(const float& lastSend, float seconds)
    {
        const float left = seconds - (Time::RealNow() - lastSend);
        ASSERT_GE(left, 0) << "more time has passed already";
        Advance(left);
    }

    static QString Waiting(int seconds)
    {
        return QString::number(seconds) + "s" + GameEntry::GetLocalText("Retrievable after");
    }

    /// The value of a field of the requests of that name, in the order they came.
    QStringList Sent(const QString& request, const QString& field) const
    {
        QStringList values;
        for (const QJsonValue sent : backend.Requests(request))
            for (const QJsonValue pair : sent.toObject()["fields"].toArray())
                if (pair.toObject()["name"] == field)
                    values << pair.toObject()["value"].toString();
        return values;
    }

    const TestBackend backend;
};

TEST_F(AccountSecurity, TheResendWaitsMoreThanSixtySecondsAfterTheCodeAndTheCodeIsTakenFromItsFourthDigit)
{
    auto* const page = Open<LogoutForm>(UIView_E02_2_2_2_Logout);
    ASSERT_TRUE(page);
    emit page->LogoutBtn.clicked();
    VerificationCodePop* const pop = CodePop();
    ASSERT_TRUE(pop);
    EXPECT_EQ(pop->TipText.text(), GameEntry::GetLocalText("Verification code has been sent to") + ": 10000000000");
    ASSERT_EQ(Sent("sendVerificationCode", "type"), QStringList{"1"});

    // Right after the code, the first second has not passed.
    const float& sent = KorvatoWebAPI::LastSendVerificationCodeTime;
    ASSERT_LT(Time::RealNow() - sent, 0.9f);
    EXPECT_EQ(pop->ReSendCodeText.text(), Waiting(59));
    EXPECT_FALSE(pop->ReSendCodeBtn.interactable());
    struct Moment {
        float since;
        QString label;
    };
    // The count is truncated: the whole of the first second reads 59, and 60 s on the dot still waits.
    const Moment moments[] = {
        {0.98f, Waiting(59)}, {1.02f, Waiting(58)}, {30.5f, Waiting(29)}, {59.02f, Waiting(0)}, {59.98f, Waiting(0)},
    };
    for (const Moment& moment : moments) {
        UntilSinceSend(sent, moment.since);
        Frames();
        EXPECT_EQ(pop->ReSendCodeText.text(), moment.label) << moment.since << " s after the code";
        EXPECT_FALSE(pop->ReSendCodeBtn.interactable()) << moment.since << " s after the code";
    }
    // A press before the time sends nothing.
    emit pop->ReSendCodeBtn.clicked();
    Frames(3);
    EXPECT_EQ(Sent("sendVerificationCode", "type").size(), 1);

    UntilSinceSend(sent, 60.04f);
    Frames();
    EXPECT_EQ(pop->ReSendCodeText.text(), GameEntry::GetLocalText("Reacquire"));
    EXPECT_TRUE(pop->ReSendCodeBtn.interactable());

    for (const auto& [typed, taken] : {std::pair{"", false}, {"1", false}, {"123", false}, {"1234", true}}) {
        pop->CodeInput.setText(typed);
        Frames();
        EXPECT_EQ(pop->OkBtn.interactable(), taken) << '"' << typed << '"';
    }

    // The resend asks for another code of the same kind, and the wait starts again, in the same pop-up.
    emit pop->ReSendCodeBtn.clicked();
    ASSERT_TRUE(StepUntil([&] { return Sent("sendVerificationCode", "type").size() == 2; }));
    EXPECT_EQ(Sent("sendVerificationCode", "type"), (QStringList{"1", "1"}));
    ASSERT_TRUE(StepUntil([&] { return !pop->ReSendCodeBtn.interactable(); }));
    EXPECT_EQ(pop->ReSendCodeText.text(), Waiting(59));
    EXPECT_EQ(pop->CodeInput.text(), "1234") << "what was typed stays";
}

TEST_F(AccountSecurity, AWrongCodeKeepsThePopUpAndAFailedSendKeepsTheSheet)
{
    auto* const page = Open<AccountAndSecurityForm>(UIView_E02_2_AccountAndSecurity);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->PhoneText.text(), "10000000000");
    emit page->ChangePhoneBtn.clicked();
    ASSERT_TRUE(StepUntil([] { return Popup(AccountAndSecurityForm::SheetName) != nullptr; }));
    auto* const sheet = GetComponent<AccountAndSecurity_ChildForm>(Popup(AccountAndSecurityForm::SheetName));
    ASSERT_TRUE(sheet);

    backend.FailWithCode("sendVerificationCode", 500, BackendControl::Once);
    emit sheet->ChangePhoneBtn.clicked();
    ASSERT_TRUE(StepUntil([] { return !PopupText("Toast").isEmpty(); }));
    Frames(3);
    EXPECT_TRUE(Popup(AccountAndSecurityForm::SheetName)) << "the sheet stays, to try again";
    EXPECT_FALSE(Popup(VerificationCodePop::PopupName));
    EXPECT_TRUE(sheet->ChangePhoneBtn.interactable());

    emit sheet->ChangePhoneBtn.clicked();
    VerificationCodePop* const pop = CodePop();
    ASSERT_TRUE(pop);
    EXPECT_EQ(Sent("sendVerificationCode", "type"), (QStringList{"2", "2"}));
    ASSERT_TRUE(StepUntil([] { return Popup(AccountAndSecurityForm::SheetName) == nullptr; }));

    pop->CodeInput.setText("9999");
    Frames();
    emit pop->OkBtn.clicked();
    ASSERT_TRUE(StepUntil([] { return PopupText("Toast").contains("wrong"); }));
    Frames(3);
    EXPECT_TRUE(Popup(VerificationCodePop::PopupName)) << "the pop-up stays, to try again";
    EXPECT_EQ(pop->CodeInput.text(), "9999");
    EXPECT_FALSE(GameEntry::UI->GetUIForm(UIView_E02_2_1_2_InputChangePhoneNumber2));
}

TEST_F(AccountSecurity, TheNewNumberHasAClockOfItsOwnAndGoesWithTheChosenAreaWithoutItsPlus)
{
    auto* const page = Open<AccountAndSecurityForm>(UIView_E02_2_AccountAndSecurity);
    ASSERT_TRUE(page);
    emit page->ChangePhoneBtn.clicked();
    ASSERT_TRUE(StepUntil([] { return Popup(AccountAndSecurityForm::SheetName) != nullptr; }));
    auto* const sheet = GetComponent<AccountAndSecurity_ChildForm>(Popup(AccountAndSecurityForm::SheetName));
    ASSERT_TRUE(sheet);
    emit sheet->ChangePhoneBtn.clicked();
    VerificationCodePop* pop = CodePop();
    ASSERT_TRUE(pop);
    pop->CodeInput.setText("1234");
    Frames();
    emit pop->OkBtn.clicked();
    ASSERT_TRUE(StepUntil([] { return GameEntry::UI->GetUIForm(UIView_E02_2_1_2_InputChangePhoneNumber2); }));
    auto* const second =
        dynamic_cast<ChangePhoneNumber2Form*>(GameEntry::UI->GetUIForm(UIView_E02_2_1_2_InputChangePhoneNumber2));
    ASSERT_TRUE(second);
    ASSERT_TRUE(StepUntil([] { return Popup(VerificationCodePop::PopupName) == nullptr; }));
    EXPECT_EQ(second->PhoneAreaText.text(), "+86");
    EXPECT_TRUE(second->TipText.text().endsWith(GameEntry::UserData->GetLocalization("Current phone number")
                                                + " +86 10000000000"))
        << second->TipText.text().toStdString();

    // Twenty seconds after the code to the present number, a code to the new one waits its own full minute.
    UntilSinceSend(KorvatoWebAPI::LastSendVerificationCodeTime, 20);
    emit second->PhoneAreaBtn.clicked();
    EXPECT_TRUE(second->SelectPhoneAreaUIView.active());
    second->ChooseArea("852");
    EXPECT_FALSE(second->SelectPhoneAreaUIView.active());
    EXPECT_EQ(second->PhoneAreaText.text(), "+852");
    second->InputPhone.setText("61234567");
    emit second->OkBtn.clicked();
    pop = CodePop();
    ASSERT_TRUE(pop);
    EXPECT_EQ(Sent("userReplaceNewMobileVerify", "newMobileCode"), QStringList{"852"});
    EXPECT_EQ(Sent("userReplaceNewMobileVerify", "newMobile"), QStringList{"61234567"});
    Frames();
    EXPECT_EQ(pop->ReSendCodeText.text(), Waiting(59));

    pop->CodeInput.setText("1234");
    Frames();
    emit pop->OkBtn.clicked();
    // Logged out: the stored login is cleared, on the way to the login page.
    ASSERT_TRUE(StepUntil([] { return GameEntry::UserData->GetUserPhoneNumber() == "0"; }));
    EXPECT_EQ(Sent("updateUserLoginMobile", "newMobileCode"), QStringList{"852"});
    const QJsonArray users = backend.Table("users");
    ASSERT_FALSE(users.isEmpty());
    EXPECT_TRUE(std::ranges::any_of(users, [](const QJsonValue user) {
        return user["mobile"] == "61234567" && user["mobileCode"] == "852";
    })) << "the backend holds the new number";
}

} // namespace
