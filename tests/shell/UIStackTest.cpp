/*
 * Tests how the UI stack hides, reveals and closes pages, and how the back key is shared between
 * pages, popups, a running game and the root page's press-again-to-quit count. Most checks read
 * the OpenForms string, where brackets mark hidden pages, or the stack's index, which counts back
 * presses on a root. The MiscUtils flags are static and outlive a scene, so tests set them
 * explicitly where they matter.
 */
#include "platform/engine/Screen.h"
#include "platform/framework/forms/UIPopup.h"
#include "shell/forms/FormHooks.h"
#include "tests/support/Pages.h"
#include "tests/support/SteppedShell.h"

using namespace UIFormAssetNames;

namespace {

class Stack : public Pages<SteppedShell> {
protected:
    static UIStack& stack() { return *GameEntry::UIStack.get(); }
    static bool HasQuit() { return Engine::Instance().IsQuitting(); }

    // A root ignores the back message, so a press leaves it open and can count towards quitting.
    static ProbeForm* OpenRoot(const QString& key)
    {
        ProbeForm* const root = Open(key);
        root->ignoresBack = true;
        return root;
    }
};

TEST_F(Stack, OneBackPressClosesOnePage)
{
    Open("A");
    Click("A>B");
    Click("B>C");
    EXPECT_EQ(OpenForms(), "(A) (B) C");
    // The back key and the page's own Back button must have the same effect, so one step uses
    // each.
    PressBack();
    EXPECT_EQ(OpenForms(), "(A) B");
    Click("Back");
    EXPECT_EQ(OpenForms(), "A");
}

TEST_F(Stack, OpeningByNameStacksEveryShowingPageButTheBasePage)
{
    // Opened without stacking, so all three show. PushAndOpen then has to hide A and B together
    // but leave the base page visible.
    for (const QString& key : QStringList{FirstPage, "A", "B"})
        Open(key);
    const int serialId = stack().PushAndOpen("C");
    EXPECT_EQ(OpenForms(), "View_BasePage (A) (B) C");
    // Popping by serial id closes C and reveals B. Pop(true) reveals A but closes nothing, so B
    // stays open as well.
    EXPECT_EQ(stack().Pop(serialId), Form("B"));
    EXPECT_EQ(stack().Pop(true), Form("A"));
    EXPECT_EQ(OpenForms(), "View_BasePage A B");

    const LogCapture log;
    // With nothing stacked, Pop returns null and logs it. Pushing null is likewise only logged,
    // not stored.
    EXPECT_EQ(stack().Pop(true), nullptr);
    stack().Push(nullptr, false);
    EXPECT_THAT(log.Lines(), testing::ElementsAre("顯示堆棧里最上層的窗口: Null", "入棧一個窗口: "));

    // A null name opens nothing and gives id 0, yet the showing pages have been stacked and hidden
    // by then.
    EXPECT_EQ(stack().PushAndOpen(QString()), 0);
    EXPECT_EQ(OpenForms(), "View_BasePage (A) (B)");
}

TEST_F(Stack, NoPageClosesItselfDuringAGameOrWhileBackIsOff)
{
    Open("A");
    Click("A>B");
    MiscUtils::isOpenEvent = false;
    Click("Back");
    EXPECT_EQ(OpenForms(), "(A) B");

    MiscUtils::isOpenEvent = true;
    LoadGame();
    PressBack();
    EXPECT_EQ(OpenForms(), "(A) B");
    // During a game Pop still reveals the page below but does not close B; GamePop is the call
    // that does.
    stack().Pop(Form("B"));
    EXPECT_EQ(OpenForms(), "A B") << "pops although it does not close";
    stack().GamePop(Form("B"));
    EXPECT_EQ(OpenForms(), "A");
}

TEST_F(Stack, SwitchingTabsLeavesNoClosedPageOnTheStack)
{
    Open(FirstPage);
    Open(View_HomePage);
    Open("A");
    Click("A>B");
    stack().OpenTab(View_HomePage);
    EXPECT_EQ(OpenForms(), "View_BasePage HomePage");

    // A's instance is open again, but not as the page that was stacked.
    Frames();
    // Reopening A may bring back the same instance. A stack that compared only pointers would take
    // it for the page stacked before the tab switch.
    Open("A");
    EXPECT_EQ(stack().Peek(), nullptr);

    Click("HomePage>C");
    // A is stacked above the home page and then closed, so Pop has to pass over the dead entry and
    // return the home page.
    stack().Push(Form("A"), false);
    GameEntry::UI->CloseUIForm(Form("A"));
    EXPECT_EQ(stack().Pop(true), Form(View_HomePage));

    stack().OpenTab(UIView_G01_HomePage);
    EXPECT_EQ(OpenForms(), "UIView_G01_HomePage");
}

TEST_F(Stack, ASecondBackPressWithinThreeSecondsQuits)
{
    OpenRoot(View_HomePage);
    PressBack();
    EXPECT_EQ(PopupText("ExitApp"), "Press again to exit the APP");
    // Past the three second window, so the next press gives a new warning instead of quitting. The
    // 2.9 s wait further down stays within it, and the press after that quits.
    Advance(3.5f);
    EXPECT_EQ(Popup("ExitApp"), nullptr);

    PressBack();
    EXPECT_NE(Popup("ExitApp"), nullptr);
    Advance(2.9f);
    EXPECT_FALSE(HasQuit());
    PressBack();
    EXPECT_TRUE(HasQuit());
}

TEST_F(Stack, EveryPressThatArmsTheQuitShowsTheWarning)
{
    // Just past the window the first warning is still fading out, and the press that arms the quit again must
    // show a warning of its own before a third press quits.
    const auto showingWarnings = [] {
        int showing = 0;
        // Counts only warnings that are still shown. One that is fading out may remain in the tree
        // and must not pass for the new one.
        for (const UIPopup* popup : Screen::Instance().Stage()->findChildren<UIPopup*>())
            showing += popup->objectName() == "ExitApp" && popup->shown();
        return showing;
    };
    OpenRoot(View_HomePage);
    // Each wait is longer than three seconds, from barely over to well past, so every press in the
    // loop arms the quit afresh and must bring exactly one warning.
    for (const float wait : {3.05f, 3.2f, 4.0f}) {
        PressBack();
        ASSERT_EQ(showingWarnings(), 1) << wait;
        Advance(wait);
        EXPECT_EQ(showingWarnings(), 0) << wait;
        EXPECT_FALSE(HasQuit()) << wait;
    }
    PressBack();
    EXPECT_EQ(showingWarnings(), 1);
    Advance(1);
    PressBack();
    EXPECT_TRUE(HasQuit());
}

TEST_F(Stack, EachRootCountsTheBackKeyByItsOwnFlag)
{
    const std::pair<QString, bool*> roots[] = {
        {View_Login, &MiscUtils::IsOpenBack},
        {View_HomePage, &MiscUtils::isOpenHome},
        {"Assets/_Brennolt/Prefab/My/UIForm/UIView_F01_Data.prefab", &MiscUtils::isF01_Data},
        {"Assets/_Brennolt/Prefab/Fitness/UIForm/View_FitnessHome.prefab", &MiscUtils::isFitnessHome},
        {"Assets/_Brennolt/Prefab/Game/UIForm/UIView_G01_HomePage.prefab", &MiscUtils::isHomePage},
    };
    for (const auto& [key, flag] : roots) {
        // Each root ends with the index at 1, so the count has to start from 0 again in the new
        // scene for the next root's first check to hold.
        LoadScene("Test");
        OpenRoot(key);
        // With its flag off a press leaves the index at 0; with it on, the same press counts and
        // raises it to 1.
        for (const bool settled : {false, true}) {
            *flag = settled;
            PressBack();
            EXPECT_EQ(stack().index, settled ? 1 : 0) << qPrintable(key);
        }
    }
}

TEST_F(Stack, TheBackKeyDoesNotCountWhenSomethingElseHasIt)
{
    // Each entry sets up one obstacle on an otherwise countable root. The revealed case starts at
    // index 2, so there the press must bring the index back to 0, not just leave it alone.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"watch off", [] { stack().EscapeAction = false; }},
        {"root just revealed", [] { stack().index = 2; }},
        {"root hidden", [] { stack().Push(Form(View_HomePage), false); }},
        {"game", [this] { LoadGame(); }},
        {"outside page", [] { FormHooks::Install({.outsideHoldsBack = [] { return true; }}); }},
        {"dialog", [] { UIPopup::ShowPopup("Question"); }},
        {"no root", [] { GameEntry::UI->CloseUIForm(Form(View_HomePage)); }},
    };
    AddLayout(AssetKind::Popup, "Question", "Dialog {}");
    for (const auto& [name, arrange] : cases) {
        // A new scene and empty hooks undo the previous case, so that each obstacle is tested
        // alone.
        LoadScene("Test");
        FormHooks::Install({});
        OpenRoot(View_HomePage);
        arrange();
        PressBack();
        EXPECT_EQ(stack().index, 0) << name;
        EXPECT_EQ(Popup("ExitApp"), nullptr) << name;
    }

    // The last case closed the root, and with back switched off as well the press counts even
    // without one.
    MiscUtils::isOpenEvent = false;
    PressBack();
    EXPECT_EQ(stack().index, 1) << "no root, and back is off, as on the consent page";
}

TEST_F(Stack, AModalPopupKeepsTheBackKeyFromThePageButAToastDoesNot)
{
    AddLayout(AssetKind::Popup, "Question", "Dialog {}");
    Open("A");
    const QPointer<UIPopup> dialog = UIPopup::ShowPopup("Question");
    stack().ShowLoadingPop("Loading...");
    // The loading popup lies over the dialog and takes the press, so neither of them closes.
    PressBack();
    EXPECT_TRUE(Popup("Question") && Popup("Loading"));

    stack().HideLoadingPop();
    PressBack();
    // Gives the dialog time to finish hiding and be deleted, which the QPointer then shows.
    Advance(0.5f);
    EXPECT_TRUE(dialog.isNull());
    EXPECT_EQ(OpenForms(), "A");

    stack().ShowToastPop("Hello");
    PressBack();
    EXPECT_EQ(OpenForms(), "");
}

TEST_F(Stack, ThereIsOneLoadingPopupAtATime)
{
    const struct {
        void (UIStack::*show)(const QString&);
        QString content;
        bool showsTitle;
        QColor ground;
    } cases[] = {
        {&UIStack::ShowLoadingPop, "Content", true, QColor(0, 0, 0, 0)},
        {&UIStack::ShowCalibrationLoading, "CalibrationLoading", false, QColor(0, 0, 0)},
        {&UIStack::ShowCourseLoading, "CourseLoading", false, QColor(0, 0, 0, 0)},
    };
    for (const auto& [show, content, showsTitle, ground] : cases) {
        (stack().*show)("First");
        // A loading popup is already up, so this call must change nothing: the label still reads
        // "First".
        stack().ShowLoadingPop("Second");
        UIPopup* const popup = Popup("Loading");
        ASSERT_TRUE(popup);
        EXPECT_EQ(popup->Labels[0]->text(), "First");
        EXPECT_EQ(popup->Labels[0]->active(), showsTitle);
        EXPECT_EQ(popup->Labels[1]->text(), content);
        EXPECT_EQ(popup->Labels[1]->active(), !showsTitle);
        EXPECT_EQ(popup->Images[0]->color(), ground);

        stack().HideLoadingPop();
        // Hidden but not yet disposed of, the old popup still blocks a new one, so this request is
        // dropped and not queued. The frames that follow clear it away for the next case.
        stack().ShowLoadingPop("Before it is disposed of");
        EXPECT_EQ(Popup("Loading"), nullptr);
        Frames();
    }
}

TEST_F(Stack, ToastsFollowOneAnotherWithoutRepeats)
{
    for (const char* message : {"One", "One", "Two"})
        stack().ShowToastPop(message);
    QStringList seen;
    // Samples the toast at each frame and records only changes. The repeated "One" must be
    // dropped; had it been shown again, a second "One" would follow the first gap.
    for (int frame = 0; frame < 500; ++frame, Frames()) {
        if (seen.isEmpty() || seen.last() != PopupText("Toast"))
            seen << PopupText("Toast");
    }
    EXPECT_EQ(seen, QStringList({"One", "", "Two", ""}));
}

} // namespace
