#include "account/tools/Tool.h"
#include "backend/userdata/UserDataConfigComponent.h"
#include "platform/engine/SceneManager.h"
#include "tests/support/SteppedApp.h"

using namespace Brennolt::Tool;
using namespace testing;

using ToolInApp = SteppedApp;

TEST_F(ToolInApp, GoesToTheLoginSceneWithOrWithoutTheLogin)
{
    AddLayout(AssetKind::Scene, "Login", "FrameworkRoot {}");
    GameEntry::UserData->SetUserLoginData({"token"});
    for (const bool clearLogin : {false, true}) {
        LoadSceneWith({});
        JumpToLoginPage(clearLogin);
        Frames();
        EXPECT_THAT(SceneManager::Instance().LoadedScenes(), ElementsAre("Login"));
        EXPECT_EQ(GameEntry::UserData->GetUserLoginData()->HasToken(), !clearLogin);
    }
}
