/*
 * Takes the course details page through loading, section choice, the start button, failures,
 * purchases and the way back, against a test backend. A page is pushed with a card's record and is
 * complete once its details, button type and rights have arrived; Open waits for all three, while
 * tests of the stages in between push the page themselves. The course and section to train are
 * shared state outside the page, read back through CourseVideoUtils and VarVideoIndex. A page that
 * shows again asks for its rights anew and makes its own course the current one.
 */
#include "account/login/LoginCtrl.h"
#include "account/membership/CourseRightsPops.h"
#include "account/membership/PaymentPop.h"
#include "backend/analytics/AnalyticsEvents.h"
#include "backend/userdata/UserDataConfigComponent.h"
#include "device/host/ThirdPartySdkManager.h"
#include "platform/engine/SceneObjects.h"
#include "platform/framework/forms/UIComponent.h"
#include "platform/framework/forms/UIPopup.h"
#include "shell/data/DataNodeVariables.h"
#include "shell/forms/UIFormAssetNames.h"
#include "shell/forms/UIStack.h"
#include "tests/support/SteppedTraining.h"
#include "tests/support/TestBackend.h"
#include "training/details/CourseDetailsC04.h"
#include "training/modes/D01_Form.h"
#include "training/video/VideoManager.h"
#include "training/widgets/CourseVideoUtils.h"

#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>

using namespace UIFormAssetNames;

namespace {

const QString DetailsKey = GetAssetBundleName(View_CourseDetails);

/// A signed-in user with the demo's courses, who opens course details as a course card would.
class CourseDetails : public SteppedTraining {
protected:
    // The profile is loaded last because it belongs to the user who has just signed in. Every test
    // therefore opens its pages with the profile in place.
    CourseDetails()
    {
        settings.KorvatoWebApiAddrSetting.Addrs = {{.ServeAddress = backend.HttpAddress()}};
        Restart();
        LoadSceneWith("");
        SignInTestUser();
        LoadProfile();
    }

    // The callback writes to a local variable, so the wait for it belongs in this same function.
    void LoadProfile()
    {
        bool loaded = false;
        GameEntry::UserData->InitUserData([&loaded] { loaded = true; }, {});
        EXPECT_TRUE(StepUntil([&] { return loaded; }));
    }

    // The name is deliberately just the uuid: a page titled "First Steps" must have taken its
    // title from the backend's details, not from this record.
    static CourseToShowInfo Card(const QString& uuid)
    {
        return {
            .courseName = uuid, .courseShowLabels = {"Burn fat"}, .courseShowLabelUuids = {"burn"}, .courseUuid = uuid};
    }

    /// The page over the showing ones, once its details, button and rights are in.
    CourseDetailsC04* Open(const QString& uuid)
    {
        GameEntry::UIStack->PushAndOpen(DetailsKey, Card(uuid));
        CourseDetailsC04* const page = Top();
        // Null means that another form is on top, or that one of the three replies did not come in
        // time.
        if (!page || !StepUntil([page] { return Ready(page); }))
            return nullptr;
        return page;
    }

    // The three arrive separately. The button type can be there while the rights are still
    // loading, and when the details fail the button type is not even requested, so this never
    // becomes true.
    static bool Ready(const CourseDetailsC04* page)
    {
        return page->CourseDetailsInfo && page->_courseButtonType && page->_authorityInfo;
    }

    // Null when the top form is of another type. Comparing the result with a page therefore also
    // shows that nothing has opened above it.
    static CourseDetailsC04* Top() { return dynamic_cast<CourseDetailsC04*>(GameEntry::UI->CurrentUIForm()); }

    // Empty when there is no current course, so a comparison with a uuid simply fails.
    static QString CurrentCourse()
    {
        const std::optional<CourseDetailsInfo> course = CourseVideoUtils::GetCurrentCourseInfo();
        return course ? course->courseInfo.uuid : QString();
    }

    // A form that was never opened and one that exists but is hidden both count as not showing.
    static bool Showing(const QString& key)
    {
        const UIFormLogic* const form = GameEntry::UI->GetUIForm(key);
        return form && form->Visible();
    }

    TestBackend backend{{"--catalogue", ExecutablePath("content/catalogue.json")}};
};

TEST_F(CourseDetails, ShowsAFreeCourseAndItsStartLeadsToTheModeChoice)
{
    ThirdPartySdkManager* const sdk = ThirdPartySdkManager::Instance();
    // Both flags are raised beforehand so that finding them down afterwards proves the page
    // cleared them.
    sdk->Source = sdk->istrue = true;
    CourseDetailsC04* const page = Open("first-steps");
    ASSERT_TRUE(page);
    EXPECT_FALSE(sdk->Source || sdk->istrue) << "the details leave a flow from outside";
    EXPECT_EQ(page->CourseName.text(), "First Steps");
    EXPECT_EQ(page->TeacherName.text(), "Mia Hart");
    EXPECT_FALSE(page->PayCourse.active());
    EXPECT_EQ(page->DetailsState.status(), LoadState::Success);
    ASSERT_EQ(page->secitionGroup->Rows().size(), 1u);
    EXPECT_EQ(page->secitionGroup->Rows()[0]->Name.text(), "Quick start");
    EXPECT_TRUE(page->secitionGroup->Rows()[0]->Toggle.isOn());
    EXPECT_EQ(CurrentCourse(), "first-steps");
    EXPECT_EQ(*VarVideoIndex::Get(), 0);
    // The start caption names the section, cut to a width of 8.
    EXPECT_EQ(page->uiButtonStyle->ButtonText.text(), "Start training" + QString(QChar(0x3000)) + "Quick st...");
    EXPECT_EQ(page->uiButtonStyle->ButtonBg(), "type1");
    EXPECT_EQ(page->_authorityInfo->type, 0);

    // The preview plays the section from its start.
    emit page->PlayBtn.clicked();
    // Playback starts some time after the click, and the pause button takes the place of the play
    // button once it does.
    EXPECT_TRUE(StepUntil([&] { return GameEntry::Video->isPlaying() && page->PauseBtn.active(); }));
    EXPECT_FALSE(page->PlayBtn.active());

    sdk->Source = sdk->istrue = true;
    Click("StartCourse");
    Frames();
    EXPECT_TRUE(Showing(View_D01));
    EXPECT_FALSE(sdk->Source || sdk->istrue) << "so does the mode choice";
    // The page is hidden, not closed; the same pointer is used again after the way back.
    EXPECT_FALSE(page->Visible());
    auto* const modes = dynamic_cast<D01_Form*>(GameEntry::UI->GetUIForm(View_D01));
    ASSERT_TRUE(modes);
    EXPECT_TRUE(modes->SmartMode.active() && modes->NomrialBtn.active() && modes->ARBtn.active());
    EXPECT_EQ(modes->VideoName.text(), "Quick start");

    // Back on the page, the rights are asked again.
    const qsizetype rights = backend.Requests("getUserCourseAuthorityInfo").size();
    PressBack();
    EXPECT_TRUE(page->Visible());
    EXPECT_TRUE(StepUntil([&] { return backend.Requests("getUserCourseAuthorityInfo").size() == rights + 1; }));
}

TEST_F(CourseDetails, TheStartButtonOffersWhatTheCourseNeeds)
{
    // The button type selects the pop-up: 4 offers membership, 3 payment, 2 a redemption code.
    // Type 1 opens one here because the tries are limited; in the purchase tests below the same
    // type leads straight to the mode choice.
    const struct {
        QString course, buttonType, popup;
    } cases[] = {
        {"squat-basics", "4", BuyMemberPop::PopupName},
        {"cardio-blast", "3", PaymentPop::PopupName},
        {"secret-session", "2", RedemptionCodePop::PopupName},
        {"side-stretch", "1", MemberNumberPop::PopupName}, // one free try
    };
    for (const auto& [course, buttonType, popup] : cases) {
        SCOPED_TRACE(course.toStdString());
        CourseDetailsC04* const page = Open(course);
        ASSERT_TRUE(page);
        EXPECT_EQ(page->_courseButtonType->type, buttonType);
        Click("StartCourse");
        ASSERT_TRUE(StepUntil([&] { return Popup(popup) != nullptr; }));
        EXPECT_FALSE(Showing(View_D01));
        if (popup == MemberNumberPop::PopupName) {
            // One try is left, so the pop-up must still let the user start.
            EXPECT_TRUE(GetComponent<MemberNumberPop>(Popup(popup))->_startPlayBtn.interactable());
        }
        Popup(popup)->Hide();
        // The pop-up has to be gone and the page left before the next round, so that its press
        // reaches the next course's page.
        EXPECT_TRUE(StepUntil([&] { return Popup(popup) == nullptr; }));
        PressBack();
    }
}

TEST_F(CourseDetails, ANonMemberIsToldThatTeachingClipsAreForMembersAndTheStartThatTheCourseIs)
{
    CourseDetailsC04* const page = Open("morning-warm-up");
    ASSERT_TRUE(page);
    ASSERT_FALSE(page->secitionGroup->Rows().empty());
    CourseSectionItem* const row = page->secitionGroup->Rows()[0];
    ASSERT_TRUE(row->ExplainBtn.active()) << "the section has teaching clips";
    // Looks the pop-up up at each call, as it is opened twice in this test. It may be called only
    // while the pop-up is open.
    const auto message = [] { return GetComponent<BuyMemberPop>(Popup(BuyMemberPop::PopupName))->Message.text(); };

    emit row->ExplainBtn.clicked();
    ASSERT_TRUE(StepUntil([&] { return Popup(BuyMemberPop::PopupName) != nullptr; }));
    EXPECT_FALSE(Showing(GetAssetBundleName(View_CourseResolve)));
    EXPECT_EQ(message(), GameEntry::GetLocalText("Teaching clips are for members."));
    Popup(BuyMemberPop::PopupName)->Hide();
    // Without this wait, the later one for the second pop-up could be met by the first, and the
    // old message would be read.
    ASSERT_TRUE(StepUntil([&] { return Popup(BuyMemberPop::PopupName) == nullptr; }));
    PressBack();

    // The next pop-up, for the start of a members' course, speaks of the course again.
    ASSERT_TRUE(Open("squat-basics"));
    Click("StartCourse");
    ASSERT_TRUE(StepUntil([&] { return Popup(BuyMemberPop::PopupName) != nullptr; }));
    EXPECT_EQ(message(), GameEntry::GetLocalText("This course is for members."));
}

TEST_F(CourseDetails, TheButtonCaptionEscapesTheServersTextAndPutsLaterPiecesOnLinesOfTheirOwn)
{
    const QString space(QChar(0x3000));
    // The message is split at each bar: the first piece leads, and every later one gets a line
    // break and a smaller span. Type 1 adds the section; type 3 leaves "Any" out. The width limit
    // of 8 counts a Chinese character as two, so four of the nine remain, while "Squatty" with 7
    // fits. Cutting comes before escaping: "a<i>" is 4 wide and stays whole, although its escaped
    // form has 10 characters.
    const struct {
        QString type, msg, section, caption;
    } cases[] = {
        {"3", "Buy this course|¥9.90", "Any", "Buy this course<br><span style=\"font-size:36px\">¥9.90</span>"},
        {"1", "Start", "Squatty", "Start" + space + "Squatty"},
        {"1", "Start", "一二三四五六七八九", "Start" + space + "一二三四..."},
        {"1", "<b>Go</b>", "a<i>", "&lt;b&gt;Go&lt;/b&gt;" + space + "a&lt;i&gt;"},
        {"4", "A|B|C", "", "A<br><span style=\"font-size:36px\">B</span><br><span style=\"font-size:36px\">C</span>"},
    };
    for (const auto& [type, msg, section, caption] : cases) {
        CourseButtonType reply;
        reply.type = type;
        reply.msg = msg;
        EXPECT_EQ(UIButtonStyle::Caption(reply, section), caption) << msg.toStdString();
    }
}

TEST_F(CourseDetails, ASectionsDurationInSecondsIsZeroWhenMalformed)
{
    // Hours, minutes and seconds are all required: 00:05:30 gives 5 * 60 + 30 = 330, but 05:30
    // gives 0. Fractions of a second are dropped, and one bad or negative part makes the whole
    // result 0. A caller cannot tell a malformed duration from a real zero.
    const std::pair<QString, int> cases[] = {
        {"00:05:30", 330}, {"1:00:00", 3600}, {"00:00:07.9", 7}, {"05:30", 0},
        {"abc", 0},        {"", 0},           {"00:xx:10", 0},   {"00:-1:00", 0},
    };
    for (const auto& [duration, seconds] : cases)
        EXPECT_EQ(DurationSeconds(duration), seconds) << duration.toStdString();
}

TEST_F(CourseDetails, ChoosingASectionSelectsItForTrainingAndTheCaption)
{
    CourseDetailsC04* const page = Open("weekend-burn");
    ASSERT_TRUE(page);
    const auto rows = page->secitionGroup->Rows();
    ASSERT_EQ(rows.size(), 3u);
    // Switching one row on switches the others off, and the row's position becomes the shared
    // video index, counted from 0.
    rows[1]->Toggle.setIsOn(true);
    EXPECT_FALSE(rows[0]->Toggle.isOn());
    EXPECT_EQ(*VarVideoIndex::Get(), 1);
    EXPECT_EQ(CourseBPM::courseBarName, rows[1]->Name.text());
    EXPECT_EQ(CourseBPM::courseBarTime, float(DurationSeconds(rows[1]->Info.duration)));
    // The comparison above would also hold if the duration were malformed, with 0 on both sides;
    // this rules that out.
    EXPECT_GT(CourseBPM::courseBarTime, 0);
    EXPECT_EQ(rows[1]->Name.text(), "Squats");
    EXPECT_TRUE(page->uiButtonStyle->ButtonText.text().endsWith(QString(QChar(0x3000)) + "Squats"));
    // The click is reported by a request of its own, so it is awaited. Only the latest report is
    // examined, and it must carry this section's uuid as a complete name and value pair.
    EXPECT_TRUE(StepUntil([&] {
        const QJsonArray clicks = backend.Requests("recordClickVideo");
        return !clicks.isEmpty()
            && clicks.last().toObject()["fields"].toArray().contains(
                QJsonObject{{"name", "videoUuid"}, {"value", rows[1]->Info.uuid}});
    }));
}

TEST_F(CourseDetails, ButtonsPressedBeforeTheDetailsArriveDoNothing)
{
    // Open would wait until the page is complete, so the page is pushed directly and the delay is
    // set before that.
    backend.Delay("getCourseTransInfo", 1500);
    GameEntry::UIStack->PushAndOpen(DetailsKey, Card("first-steps"));
    CourseDetailsC04* const page = Top();
    ASSERT_TRUE(page);
    for (const char* button : {"StartCourse", "H5", "share", "PlayVideo"})
        Click(button);
    Frames(3);
    EXPECT_EQ(Top(), page);
    // Confirms that the presses really came before the details did.
    EXPECT_FALSE(page->CourseDetailsInfo);
    EXPECT_TRUE(StepUntil([&] { return Ready(page); }));
    // The early presses were dropped, not kept: none of them takes effect once the page is
    // complete.
    EXPECT_EQ(Top(), page);
}

TEST_F(CourseDetails, TheStartWaitsForTheRightsAndAfterTheyFailAPressAsksAgain)
{
    backend.Delay("getUserCourseAuthorityInfo", 1500);
    GameEntry::UIStack->PushAndOpen(DetailsKey, Card("first-steps"));
    CourseDetailsC04* const page = Top();
    ASSERT_TRUE(page);
    // Waits for two of the three replies only, which leaves the page complete except for its
    // rights.
    ASSERT_TRUE(StepUntil([&] { return page->CourseDetailsInfo && page->_courseButtonType; }));
    EXPECT_EQ(page->RightsState.status(), LoadState::Loading);
    const qsizetype waiting = backend.Requests("getUserCourseAuthorityInfo").size();
    Click("StartCourse");
    Frames(3);
    EXPECT_EQ(Top(), page) << "a press while the rights are on their way does nothing";
    // The press must not send a second request while the first is still under way.
    EXPECT_EQ(backend.Requests("getUserCourseAuthorityInfo").size(), waiting);
    backend.ClearFailures();
    ASSERT_TRUE(StepUntil([&] { return page->RightsState.status() == LoadState::Success; }));

    // The rights fail when the page shows again: a press asks for them, and the next one starts.
    backend.FailWithStatus("getUserCourseAuthorityInfo", 500);
    page->SetVisible(false);
    page->SetVisible(true);
    // The success of the first load does not last: a later request that fails puts the state back
    // to Fail, and the start is closed again.
    ASSERT_TRUE(StepUntil([&] { return page->RightsState.status() == LoadState::Fail; }));
    backend.ClearFailures();
    // The failure is lifted before this count, so the request made by the press succeeds and is
    // the only one added.
    const qsizetype asked = backend.Requests("getUserCourseAuthorityInfo").size();
    Click("StartCourse");
    ASSERT_TRUE(StepUntil([&] { return page->RightsState.status() == LoadState::Success; }));
    EXPECT_EQ(backend.Requests("getUserCourseAuthorityInfo").size(), asked + 1);
    EXPECT_EQ(Top(), page) << "the press that asked does not start";
    Click("StartCourse");
    Frames();
    EXPECT_TRUE(Showing(View_D01));
}

TEST_F(CourseDetails, WithAFailingBackendThePageShowsTheFailureAndItsStartStaysInert)
{
    backend.FailWithStatus("getCourseTransInfo", 500);
    GameEntry::UIStack->PushAndOpen(DetailsKey, Card("first-steps"));
    CourseDetailsC04* const page = Top();
    ASSERT_TRUE(page);
    // The rights arrive although the details failed, so missing rights are not what keeps the
    // start inert here.
    ASSERT_TRUE(StepUntil([&] { return page->DetailsState.status() == LoadState::Fail && page->_authorityInfo; }));
    EXPECT_TRUE(page->CourseName.text().isEmpty());
    EXPECT_TRUE(page->secitionGroup->Rows().empty());
    Click("StartCourse");
    Frames(3);
    EXPECT_EQ(Top(), page);
    // The button type is requested only after the details are in, so without them it is never
    // asked for.
    EXPECT_TRUE(backend.Requests("getCourseButtonType").isEmpty());
    // Back still works.
    PressBack();
    EXPECT_FALSE(page->Visible());
}

TEST_F(CourseDetails, BackFromARecommendedCourseTrainsThisPagesOwnCourse)
{
    CourseDetailsC04* const first = Open("full-body");
    ASSERT_TRUE(first);
    // Picks the second section, so that the index to restore later differs from the 0 a newly
    // opened page sets.
    first->secitionGroup->Rows()[1]->Toggle.setIsOn(true);
    CourseDetailsC04* const second = Open("first-steps");
    // Each course gets a page object of its own, which lets the lower page keep its details and
    // its chosen section.
    ASSERT_TRUE(second && second != first);
    EXPECT_EQ(CurrentCourse(), "first-steps");
    EXPECT_EQ(*VarVideoIndex::Get(), 0);

    PressBack();
    ASSERT_TRUE(first->Visible());
    // Both shared values must return together. Otherwise a start from this page would train the
    // course that was open above it.
    EXPECT_EQ(CurrentCourse(), "full-body");
    EXPECT_EQ(*VarVideoIndex::Get(), 1);
}

TEST_F(CourseDetails, TheButtonFollowsAChangeOfRightsMadeOnAPageAbove)
{
    CourseDetailsC04* const page = Open("squat-basics");
    ASSERT_TRUE(page);
    ASSERT_EQ(page->_courseButtonType->type, "4");
    Click("StartCourse");
    ASSERT_TRUE(StepUntil([&] { return Popup(BuyMemberPop::PopupName) != nullptr; }));
    // This button of the pop-up leads to the membership form, which then covers the details page.
    emit Popup(BuyMemberPop::PopupName)->button(1)->clicked();
    Frames();
    ASSERT_TRUE(Showing(UIView_E01_Member));

    // The membership is bought meanwhile.
    backend.Command("users", {{"memberUntil", "2099-01-01 00:00:00"}});
    dynamic_cast<UIViewForm*>(GameEntry::UI->GetUIForm(UIView_E01_Member))->Back();
    ASSERT_TRUE(page->Visible());
    // Button type and rights come in separate replies, so both must have changed before the start
    // is pressed.
    ASSERT_TRUE(StepUntil([&] { return page->_courseButtonType->type == "1" && page->_authorityInfo->type == 1; }));
    EXPECT_EQ(page->uiButtonStyle->ButtonBg(), "type1");
    Click("StartCourse");
    Frames();
    EXPECT_TRUE(Showing(View_D01));
}

TEST_F(CourseDetails, ACourseBoughtFromItsPageStartsOnceThePaymentIsDone)
{
    CourseDetailsC04* const page = Open("cardio-blast");
    ASSERT_TRUE(page);
    ASSERT_TRUE(StepUntil([&] { return page->_courseButtonType && page->_authorityInfo; }));
    ASSERT_EQ(page->_courseButtonType->type, "3");
    Click("StartCourse");
    ASSERT_TRUE(StepUntil([] { return Popup(PaymentPop::PopupName) != nullptr; }));
    auto* const pay = GetComponent<PaymentPop>(Popup(PaymentPop::PopupName));
    // The order must exist before it can be settled, as its uuid goes into the request below.
    ASSERT_TRUE(StepUntil([&] { return pay->_orderByBuyMemberResponse.has_value(); }));

    // The wallet settles the order with the backend, and the result closes the pop-up.
    QNetworkAccessManager network;
    QNetworkRequest request(QUrl(backend.HttpAddress() + "/wallet/settle"));
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    QNetworkReply* const reply =
        network.post(request, ("orderUuid=" + pay->_orderByBuyMemberResponse->data.orderUuid).toUtf8());
    ASSERT_TRUE(StepUntil([reply] { return reply->isFinished(); }));
    EXPECT_EQ(reply->error(), QNetworkReply::NoError);
    // Qt leaves the reply to the caller, who has to dispose of it.
    reply->deleteLater();
    Popup(PaymentPop::PopupName)->Hide();

    // The page was never left or opened again: once the pop-up is closed, its button goes from
    // type 3 to 1 and its rights become type 1.
    ASSERT_TRUE(StepUntil([&] { return page->_courseButtonType->type == "1" && page->_authorityInfo->type == 1; }));
    Click("StartCourse");
    Frames();
    EXPECT_TRUE(Showing(View_D01));
}

} // namespace
