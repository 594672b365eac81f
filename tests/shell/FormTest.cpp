/*
 * Checks the life of forms, from opening and covering to closing and reuse, together with the page
 * stack, clicks, the safe area and the outside hooks. Probe forms and their parts write each step
 * into one shared trace, so the expected strings check order as well as presence. Reading the
 * trace through Steps also empties it, so each expectation covers only what happened since the
 * last reading. Several steps come only with later frames, which the tests run explicitly.
 */
#include "platform/engine/SceneObjects.h"
#include "platform/framework/forms/ViewLayer.h"
#include "shell/forms/FormHooks.h"
#include "tests/support/Pages.h"
#include "tests/support/SteppedShell.h"

// A child form that overrides the steps only to record them, so a page with several parts shows in
// which order its steps are handed on.
class ProbePart : public UIViewChildForm {
    Q_OBJECT

public:
    void OnInit(const OpenRequest&) override { Note("init"); }
    void OnOpen(const OpenRequest&) override { Note("open"); }
    void OnReveal() override { Note("reveal"); }
    void OnUpdate(float elapsed, float) override { Note(QString::number(elapsed)); }
    void OnButtonClickMessage(const ButtonMessage& message) override { Note(message.ButtonName); }
    void InternalSetVisible(bool visible) override { Note(visible ? "show" : "hide"); }
    void OnClose(bool, const OpenRequest&) override { Note("close"); }

private:
    // Writes into the trace of ProbeForm with the object name in front, so the steps of several
    // parts stand in one sequence, such as "x.init y.init".
    void Note(const QString& step) { ProbeForm::trace << objectName() + '.' + step; }
};

namespace {

using Forms = Pages<SteppedShell>;

// Leaves its mark 0.1 s after the start, so the word is missing from the trace if the routine is
// stopped before then.
Routine NoteLater()
{
    co_await Seconds(0.1f);
    ProbeForm::trace << "late";
}

TEST_F(Forms, AreInitialisedOnceOpenedEachTimeAndRevealedOnTop)
{
    GameEntry::UI->OpenUIForm("A", QString("hello"));
    EXPECT_EQ(Steps(), "A.init A.show A.open:hello A.reveal");
    ProbeForm* const first = Open("B");
    EXPECT_EQ(Steps(), "B.init B.show B.open A.cover B.reveal");

    GameEntry::UI->CloseUIForm(first);
    // Closing the same form again adds no steps: the trace below holds one hide and one close.
    GameEntry::UI->CloseUIForm(first);
    EXPECT_EQ(Steps(), "B.cover B.hide B.close A.reveal");
    Frames();
    EXPECT_EQ(Steps(), "B.recycle");

    // The recycled instance is used again and gets no second init. The opening after it finds that
    // instance in use and has to get another one.
    EXPECT_EQ(Open("B"), first);
    EXPECT_EQ(Steps(), "B.show B.open A.cover B.reveal");
    EXPECT_NE(Open("B"), first);

    // Empties the trace, so that only the steps of the refocus are compared.
    Steps();
    GameEntry::UI->RefocusUIForm(Form("A"));
    EXPECT_EQ(Steps(), "B.cover A.reveal");
    // Among siblings of equal z, Qt Quick draws the last child on top.
    EXPECT_EQ(GameEntry::UI->group()->childItems().constLast(), Form("A")->item());
}

TEST_F(Forms, PreparedAheadStayOutOfSightAndAreInitialisedAtTheirOpening)
{
    GameEntry::UI->OpenUIForm("A");
    Steps();
    GameEntry::UI->PrepareUIForm("B");
    Frames(2);
    EXPECT_EQ(Steps(), "") << "none of its steps runs before it opens";
    EXPECT_EQ(GameEntry::UI->CurrentUIForm(), Form("A"));
    // The form made ahead is already the last child of the group although A remains the current
    // form, so it has to be invisible.
    const QQuickItem* const prepared = GameEntry::UI->group()->childItems().constLast();
    EXPECT_FALSE(prepared->isVisible());

    ProbeForm* const form = Open("B");
    EXPECT_EQ(form->item(), prepared) << "the prepared instance serves the opening";
    EXPECT_EQ(Steps(), "B.init B.show B.open A.cover B.reveal");
    // One is kept already: nothing is made, neither while it is open nor once it is closed.
    const qsizetype items = GameEntry::UI->group()->childItems().size();
    GameEntry::UI->PrepareUIForm("B");
    GameEntry::UI->CloseUIForm(form);
    GameEntry::UI->PrepareUIForm("B");
    EXPECT_EQ(GameEntry::UI->group()->childItems().size(), items);
    Frames();
    Steps();
    EXPECT_EQ(Open("B"), form);
    EXPECT_EQ(Steps(), "B.show B.open A.cover B.reveal") << "initialised once";
}

TEST_F(Forms, MayOpenAnotherOrCloseWhileOpening)
{
    // Acts in the middle of the opening: A puts B over itself and C closes itself, both before
    // their own reveal would come.
    ProbeForm::onOpen = [](ProbeForm& form) {
        if (form.AssetName() == "A")
            form.PushAndOpen("B");
        if (form.AssetName() == "C")
            GameEntry::UI->CloseUIForm(&form);
    };
    Open("A");
    EXPECT_EQ(OpenForms(), "(A) B");
    EXPECT_FALSE(Steps().contains("A.reveal"));
    Open("C");
    EXPECT_EQ(OpenForms(), "(A) B");
    // C has neither a reveal nor a recorded effect on B: a form closed during its opening does not
    // cover the page below it.
    EXPECT_EQ(Steps(), "C.init C.show C.open C.hide C.close");
}

TEST_F(Forms, DropTheRepliesAndRoutinesOfAnEarlierOpening)
{
    ProbeForm* const form = Open("A");
    // Each reply adds a different power of ten, so the sum tells which ones got through: 1 means
    // only the first, sent while the form was open.
    int replies = 0;
    const std::function<void(int)> reply = form->WhileOpen([&](int count) { replies += count; });
    form->StartCoroutine(NoteLater());
    GameEntry::UIStack->Push(form, false);
    reply(1);

    GameEntry::UI->CloseUIForm(form);
    reply(10);
    Frames();
    // The same object is open again, so a check of whether the form is open would let the old
    // reply through; the reply has to belong to one opening.
    ASSERT_EQ(Open("A"), form);
    reply(100);
    // Goes well past the 0.1 s of the routine, which would have left its mark by now.
    Advance(1);
    LoadScene("Test");
    reply(1000);
    EXPECT_EQ(replies, 1);
    EXPECT_FALSE(Steps().contains("late"));
}

TEST_F(Forms, HandTheirStepsToTheirChildFormsInOrder)
{
    // The type must be registered before a page that names it is loaded.
    qmlRegisterType<ProbePart>("Korvato.Test", 1, 0, "ProbePart");
    // y is declared first but childForms lists x first, and the steps follow that list.
    AddPage("Parent", "UIViewForm { childForms: [x, y] } ProbePart { id: y; objectName: 'y' }"
                      "ProbePart { id: x; objectName: 'x' }");
    const int serialId = GameEntry::UI->OpenUIForm("Parent");
    Frames();
    Click("Go");
    GameEntry::UI->CloseUIForm(serialId);
    EXPECT_EQ(Steps(), "x.init y.init x.show y.show x.open y.open x.reveal y.reveal x.0.02 y.0.02 x.Go y.Go "
                       "x.hide y.hide x.close y.close");
}

TEST_F(Forms, GetOnlyTheClicksSentWhileTheyWereVisible)
{
    Open("C");
    Open("A");
    // B opens while this click is being handled, so it was not visible when the click was sent and
    // must not receive it.
    Click("A>B");
    EXPECT_EQ(OpenForms(), "C (A) B");
    EXPECT_FALSE(Steps().contains("B.click"));

    Click("Other");
    EXPECT_EQ(Steps(), "C.click B.click");
    ViewLayer::Instance().Broadcast({"Other", nullptr, 1});
    EXPECT_EQ(Steps(), "");
}

TEST_F(Forms, WithoutAWorkingLayoutLeaveTheCurrentPageUsable)
{
    AddPage("Broken", "NoSuchType {}");
    ProbeForm* const page = Open("A");
    for (const QString key : {"Missing", "Broken"}) {
        const LogCapture log;
        // 0 stands for no form. The calls after it try the other ways of opening, and each must
        // leave A open and the stack empty.
        EXPECT_EQ(GameEntry::UI->OpenUIForm(key), 0);
        page->PushAndOpen(key);
        EXPECT_EQ(GameEntry::UIStack->PushAndOpen(key), 0);
        // A may be closed only if its successor can be made, or no page would be left.
        GameEntry::UIStack->CloseAndOpen(page, key);
        GameEntry::UIStack->OpenTab(key);
        EXPECT_TRUE(log.Contains('"' + key + '"'));
        EXPECT_EQ(OpenForms(), "A");
        EXPECT_EQ(GameEntry::UIStack->Peek(), nullptr);
    }
}

TEST_F(Forms, StayInsideTheSafeAreaAndRestoreTheBackground)
{
    ProbeForm* const form = Open("A");
    Screen::Instance().setUnsafeMargins({0, 100, 0, 20});
    // The window is 1080 by 1920: the margins of 100 above and 20 below leave a height of 1800,
    // starting at y 100.
    EXPECT_EQ(QRectF(form->item()->position(), form->item()->size()), QRectF(0, 100, 1080, 1800));

    form->SetCameraBackGroundColor(UIViewForm::bgBlack(), true);
    EXPECT_EQ(Screen::Instance().Window().color(), QColor(0, 0, 0));
    // B sets red after A set black, yet closing A brings back neither of them but the colour (36,
    // 42, 56).
    Open("B")->SetCameraBackGroundColor(1, 0, 0, 1, false);
    GameEntry::UI->CloseUIForm(form);
    EXPECT_EQ(Screen::Instance().Window().color(), QColor(36, 42, 56));
}

TEST_F(Forms, HandViewsAndClicksToTheirHookOnlyAfterConsent)
{
    QStringList viewed, clicked;
    FormHooks::Install({.clicked = [&](const QString&, const QString& button) { clicked << button; },
                        .viewed = [&](const QString& page) { viewed << page; }});
    GameEntry::UI->CloseUIForm(Open("A"));
    Open("B");
    Click("Go");
    EXPECT_TRUE(viewed.isEmpty());
    EXPECT_TRUE(clicked.isEmpty());

    Preferences::Instance().SetInt("PrivacyStr", 1);
    Click("B>C");
    // Only the click made after consent is there; the earlier "Go" is not delivered afterwards.
    EXPECT_EQ(clicked, QStringList{"B>C"});
    Open("A");
    ASSERT_FALSE(viewed.isEmpty());
    EXPECT_EQ(viewed.last(), "A(Clone)");
    // The installed hooks refer to lists local to this test, so they are replaced before those
    // lists go out of scope.
    FormHooks::Install({});
}

TEST_F(Forms, EnteredFromOutsideGoBackUprightToTheOutsideApp)
{
    int returned = 0;
    FormHooks::Install({.enteredFromOutside = [] { return true; }, .returnToOutside = [&returned] { ++returned; }});
    Open("A");
    Click("A>B");
    // Turned on its side first, so that the portrait orientation checked below has to come from
    // going back.
    GameEntry::UI->HorizontalScreen();

    Click("Back");
    EXPECT_EQ(OpenForms(), "A");
    EXPECT_EQ(Screen::Instance().Orientation(), ScreenOrientation::Portrait);
    EXPECT_EQ(returned, 1);
    FormHooks::Install({});
}

} // namespace

#include "FormTest.moc"
