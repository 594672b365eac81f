#include "backend/KorvatoWebAPI.h"
#include "backend/userdata/UserDataConfigComponent.h"
#include "platform/engine/Json.h"
#include "platform/engine/SceneManager.h"
#include "platform/framework/EventComponent.h"
#include "shell/events/SharedEvents.h"
#include "tests/support/SteppedApp.h"
#include "tests/support/TestBackend.h"

#include <QJsonArray>
#include <QJsonObject>

// What the app gives the backend and the texts through their hooks: the signed-in user's login and id for requests,
// where failures are announced, and the dictionary of the user data.

namespace {

class BackendHooks : public SteppedApp {
protected:
    BackendHooks()
    {
        settings.KorvatoWebApiAddrSetting.Addrs = {{.ServeAddress = backend.HttpAddress()}};
        Restart();
        SignInTestUser();
    }

    /// Asks for the address of an activity, an operation that needs the login and names the user, until it is answered.
    void AskForAnActivity()
    {
        bool answered = false;
        KorvatoWebAPI::GetJumpAddressByActivity(
            "a", [&answered](const StringResponse&) { answered = true; },
            [&answered](const ResponseData&) { answered = true; });
        EXPECT_TRUE(StepUntil([&] { return answered; }));
    }

    const TestBackend backend;
};

TEST_F(BackendHooks, RequestsCarryTheSignedInUserAndFailuresAreAnnounced)
{
    QList<int> announced;
    QObject owner;
    GameEntry::Event->Subscribe<WebRequestFailEvent>(
        &owner, [&announced](const auto& event) { announced << event.ResopnCode; });

    // The stand-in has no activity "a": it refuses in its envelope, over a response that is itself a success.
    GameEntry::UserData->SetUserinfo({{}, Json::FromText<UserInfoVO>(R"({"userInfo":{"uuid":"user-1"}})").value()});
    AskForAnActivity();
    const QJsonArray requests = backend.Requests("getJumpAddressByActivity");
    ASSERT_EQ(requests.size(), 1);
    EXPECT_FALSE(requests[0]["userUuid"].toString().isEmpty()) << "the login's token names a user";
    EXPECT_TRUE(requests[0]["fields"].toArray().contains(QJsonObject{{"name", "userUuid"}, {"value", "user-1"}}))
        << "the request names the user of the profile";
    // Events go out with the next frame.
    Frames(2);
    EXPECT_EQ(announced, QList{200}) << "a refusal is announced with the status of its response";

    backend.FailWithStatus("getJumpAddressByActivity", 500);
    AskForAnActivity();
    Frames(2);
    EXPECT_EQ(announced, (QList{200, 500}));
}

TEST_F(BackendHooks, TextsComeFromTheDictionaryOfTheUserDataEvenAsASceneLoads)
{
    GameEntry::UserData->SetLocalAbbData("en-US");
    bool loaded = false;
    GameEntry::UserData->InitSysConfigta([&loaded] { loaded = true; });
    ASSERT_TRUE(StepUntil([&] { return loaded; }));
    EXPECT_EQ(GameEntry::GetLocalText("Eggs"), "eggs");
    EXPECT_EQ(GameEntry::GetLocalText("Unknown"), "Unknown");

    LoadSceneWith(R"(Text { objectName: "text"; text: Texts.local("Eggs") })");
    EXPECT_EQ(SceneManager::Instance().ActiveRoot()->findChild<QObject*>("text")->property("text").toString(), "eggs");
}

} // namespace
