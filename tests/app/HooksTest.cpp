/*
 * Runs probe pages and small inline scenes in a stepped app, then reads back the static fields and
 * singletons that the app's hooks write. Each test sets the state its hook looks at first, such as
 * the consent preference, the outside-app flags or the review setting. It then opens forms, clicks
 * or lets time pass. Much of that state is static or belongs to singletons, so tests set what they
 * depend on before they act.
 */
#include "backend/analytics/AnalyticsEvents.h"
#include "backend/analytics/UniversalPageButton.h"
#include "backend/records/ConfigRecords.h"
#include "backend/userdata/UserDataConfigComponent.h"
#include "device/host/ThirdPartySdkManager.h"
#include "device/web/GameStart.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObjects.h"
#include "shell/widgets/small/CircularProgressBar.h"
#include "tests/support/Pages.h"
#include "tests/support/SteppedApp.h"

// What the app gives the shell through its hooks: the analytics, the flow of an outside app and the review mode.

namespace {

using Forms = Pages<SteppedApp>;

QQuickItem* Named(const QString& name)
{
    return SceneManager::Instance().ActiveRoot()->findChild<QQuickItem*>(name);
}

TEST_F(Forms, ReportViewsAndClicksOnlyAfterConsent)
{
    // Both names are static, so text left by an earlier test could otherwise pass for a report
    // made here.
    UniversalPageButton::currentPageTitle = UniversalPageButton::clickButtonName = "";
    GameEntry::UI->CloseUIForm(Open("A"));
    Open("B");
    Click("Go");
    EXPECT_EQ(UniversalPageButton::currentPageTitle, "");

    // B was opened before the consent, yet its next click is noted: the preference takes effect
    // without reopening the page.
    Preferences::Instance().SetInt("PrivacyStr", 1);
    Click("B>C");
    EXPECT_EQ(UniversalPageButton::clickButtonName, "B>C");
    // A was closed above, so this counts as a new view. The title carries "(Clone)" after the
    // form's name.
    Open("A");
    EXPECT_EQ(UniversalPageButton::currentPageTitle, "A(Clone)");
}

TEST_F(Forms, EnteredFromOutsideGoBackToThePartnersPage)
{
    LoadSceneWith("canvasObjects: Item { objectName: 'WebHostView'; visible: false; GameStart {} }");
    QQuickItem* const host = FindChild(GameEntry::UI->canvas(), "WebHostView");
    ThirdPartySdkManager* const sdk = ThirdPartySdkManager::Instance();
    sdk->ZmkUrl = "about:blank";
    Open("A");
    Click("A>B");
    GameEntry::UI->HorizontalScreen();
    // With Source set, Back from B must do three things: close B, restore portrait and bring up
    // the web host.
    sdk->Source = true;

    Click("Back");
    EXPECT_EQ(OpenForms(), "A");
    EXPECT_EQ(Screen::Instance().Orientation(), ScreenOrientation::Portrait);
    // Qt Quick paints later siblings on top when their z is equal, so as the last child the host
    // covers the forms.
    EXPECT_EQ(GameEntry::UI->group()->childItems().constLast(), host);
    EXPECT_TRUE(host->isVisible());
    EXPECT_EQ(GetComponent<GameStart>(host)->dataNew.Content, "about:blank");
    EXPECT_TRUE(sdk->isEsc);

    // The second Back undoes the first: the host returns to the canvas, is hidden and gives up
    // isEsc.
    Click("Back");
    EXPECT_EQ(host->parentItem(), GameEntry::UI->canvas());
    EXPECT_FALSE(host->isVisible());
    EXPECT_FALSE(sdk->isEsc);
}

TEST_F(Forms, ShowTheirReviewPartsOnlyInReviewMode)
{
    // Review mode swaps a for b. The second PlatformStatus has androidPlatformEffective off, so c
    // stays hidden in both modes.
    AddPage("Review", "UIViewForm {} Item { id: a; objectName: 'a' } Item { id: b; objectName: 'b' }"
                      "Item { id: c; objectName: 'c'; visible: false } PlatformStatus { hideObjects: [a]; "
                      "showObjects: [b] } PlatformStatus { androidPlatformEffective: false; showObjects: [c] }");
    const auto shown = [this](bool review) {
        SysConfigList list;
        list.data = {{.configKey = "ReviewMode", .configValue = review ? "1" : "0"}};
        GameEntry::UserData->WriteSysConfig(list);
        // The form from the previous call is still open, so the serial number picks the one opened
        // under the new setting.
        const int serialId = GameEntry::UI->OpenUIForm("Review");
        Frames();
        QStringList names;
        for (const QString name : {"a", "b", "c"}) {
            if (GameEntry::UI->GetUIForm(serialId)->item()->findChild<QQuickItem*>(name)->isVisible())
                names << name;
        }
        return names.join(' ');
    };
    EXPECT_EQ(shown(false), "a");
    EXPECT_EQ(shown(true), "b");
}

TEST_F(Forms, LeaveTheBackKeyToAWebHostPageThatHoldsIt)
{
    ProbeForm* const root = Open(UIFormAssetNames::View_HomePage);
    root->ignoresBack = true;
    ThirdPartySdkManager::Instance()->isEsc = true;
    PressBack();
    EXPECT_EQ(GameEntry::UIStack->index, 0);
    EXPECT_EQ(Popup("ExitApp"), nullptr);

    // Only this flag differs between the two presses, so it alone decides whether Back counts
    // towards quitting.
    ThirdPartySdkManager::Instance()->isEsc = false;
    PressBack();
    EXPECT_NE(Popup("ExitApp"), nullptr);
}

TEST_F(Forms, NoteACalibrationThatRanOutInTheCourseAnalytics)
{
    CourseBPM::failReason.clear();
    CourseBPM::ifSuccess = true;
    // A run-out records seconds, so -1 shows that the field was left untouched.
    CourseBPM::calibrateTime = -1;
    // Only the bar with a calibrationForm may write to CourseBPM; the other must run out without a
    // trace.
    LoadSceneWith("Item { objectName: 'calibration'; visible: false; CircularProgressBar { calibrationForm: parent } }"
                  "Item { objectName: 'next'; visible: false; CircularProgressBar {} }");
    auto* const next = GetComponent<CircularProgressBar>(Named("next"));
    next->Show(15, [] {});
    Advance(16);
    EXPECT_TRUE(CourseBPM::failReason.isEmpty());
    EXPECT_TRUE(CourseBPM::ifSuccess);
    EXPECT_EQ(CourseBPM::calibrateTime, -1);

    auto* const calibration = GetComponent<CircularProgressBar>(Named("calibration"));
    calibration->Show(60, [] {});
    Advance(62);
    EXPECT_FALSE(calibration->item()->isVisible());
    EXPECT_EQ(CourseBPM::failReason, "规定时间内没有按界面提示做相同姿势，无法进入体感模式进行训练");
    EXPECT_FALSE(CourseBPM::ifSuccess);
    // The 60 second limit is recorded as 59, although 62 seconds were stepped.
    EXPECT_EQ(CourseBPM::calibrateTime, 59);
}

} // namespace
