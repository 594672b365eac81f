/*
 * Checks the training mode choice, D01_Form, and JumpCourseUtility, which moves from a video to
 * its neighbours. Both are driven through two shared variables, the course details and the video
 * index, so a test fills them with Choose before it opens the form or asks about a neighbour;
 * OpenModes itself passes nothing. ModeChoice works on made-up courses alone, while
 * ModeChoiceWithBackend also signs a user in, so that a press on a mode button can be followed to
 * the request it sends and the form it opens.
 */
#include "account/login/LoginCtrl.h"
#include "backend/analytics/AnalyticsEvents.h"
#include "backend/records/CourseRecords.h"
#include "platform/framework/forms/UIComponent.h"
#include "platform/framework/forms/UIPopup.h"
#include "shell/data/DataNodeVariables.h"
#include "shell/forms/UIFormAssetNames.h"
#include "shell/forms/UIStack.h"
#include "tests/support/SteppedTraining.h"
#include "tests/support/TestBackend.h"
#include "training/modes/D01_Form.h"
#include "training/modes/JumpCourseUtility.h"

#include <QJsonArray>

using namespace UIFormAssetNames;

namespace {

/// A course whose videos offer the modes given by their types.
CourseDetailsInfo Course(const QStringList& videoTypes)
{
    // Uuids count from 1 while the video index counts from 0: index 0 is "first-steps-1", which
    // the backend test below looks for.
    CourseDetailsInfo course;
    course.courseInfo.uuid = "first-steps";
    for (qsizetype i = 0; i < videoTypes.size(); ++i)
        course.videoList.push_back({.uuid = "first-steps-" + QString::number(i + 1), .videoType = videoTypes[i]});
    return course;
}

// Replaces course and index together. The index is not checked against the number of videos, which
// lets a test put it past the end.
void Choose(const QStringList& videoTypes, int index)
{
    VarCourseDetailsInfo::Set(Course(videoTypes));
    VarVideoIndex::Set(index);
}

class ModeChoice : public SteppedTraining {
protected:
    // The form is looked up straight after the push, with no frame in between. The cast gives null
    // when the form is not there or is of another type, so callers assert the result before using
    // it.
    static D01_Form* OpenModes()
    {
        GameEntry::UIStack->PushAndOpen(View_D01);
        return dynamic_cast<D01_Form*>(GameEntry::UI->GetUIForm(View_D01));
    }
};

TEST_F(ModeChoice, ShowsAButtonForEachModeTheVideoOffers)
{
    // A type is read character by character: "1" offers the smart mode, "0" the normal one and "2"
    // AR. "20" therefore shows normal and AR, whatever the order, and an empty type shows no
    // button.
    const struct {
        QString videoType;
        bool smart, normal, ar;
    } cases[] = {
        {"1", true, false, false},
        {"012", true, true, true},
        {"20", false, true, true},
        {"", false, false, false},
    };
    for (const auto& [videoType, smart, normal, ar] : cases) {
        SCOPED_TRACE(videoType.toStdString());
        // The video under test stands second, behind a "0". Buttons taken from the first video
        // instead of the indexed one would show normal for the type "1" and fail the case.
        Choose({"0", videoType}, 1);
        D01_Form* const modes = OpenModes();
        ASSERT_TRUE(modes);
        EXPECT_EQ(modes->SmartMode.active(), smart);
        EXPECT_EQ(modes->NomrialBtn.active(), normal);
        EXPECT_EQ(modes->ARBtn.active(), ar);
        GameEntry::UI->CloseUIForm(modes);
    }
}

TEST_F(ModeChoice, AnIndexOutsideTheCourseKeepsTheButtonsAsTheyWere)
{
    Choose({"1"}, 0);
    D01_Form* const modes = OpenModes();
    ASSERT_TRUE(modes);
    GameEntry::UI->CloseUIForm(modes);
    Frames(2); // the closed form serves the next opening
    // Index 5 in a course of one video. Had the form read "02", normal and AR would show; smart
    // stays on from the "1" of the first opening. The same pointer is asserted because leftover
    // buttons can only be seen on the same form.
    Choose({"02"}, 5);
    ASSERT_EQ(OpenModes(), modes);
    EXPECT_TRUE(modes->SmartMode.active());
    EXPECT_FALSE(modes->NomrialBtn.active());
}

TEST_F(ModeChoice, NeighboursAndTheirModesAreThoseOfTheNeighbouringVideo)
{
    // Indices 0, 1 and 2 hold "1", "0" and "12". A possible move gives true with the neighbour's
    // index; at an end the answer is false with the current index, as (false, 2) on the last
    // video. Asking for the mode of a neighbour that does not exist gives false.
    Choose({"1", "0", "12"}, 0);
    EXPECT_EQ(JumpCourseUtility::CanGotoLastCourse(), std::pair(false, 0));
    EXPECT_EQ(JumpCourseUtility::CanGotoNextCourse(), std::pair(true, 1));
    EXPECT_FALSE(JumpCourseUtility::NextCourseIsSmart());
    EXPECT_FALSE(JumpCourseUtility::LastCourseIsSmart());
    VarVideoIndex::Set(1);
    EXPECT_TRUE(JumpCourseUtility::LastCourseIsSmart());
    EXPECT_FALSE(JumpCourseUtility::LastCourseIsAR());
    EXPECT_TRUE(JumpCourseUtility::NextCourseIsSmart());
    EXPECT_TRUE(JumpCourseUtility::NextCourseIsAR());
    VarVideoIndex::Set(2);
    EXPECT_EQ(JumpCourseUtility::CanGotoNextCourse(), std::pair(false, 2));
    EXPECT_FALSE(JumpCourseUtility::NextCourseIsAR());
}

TEST_F(ModeChoice, AMoveClosesTheFormAndSetsTheNeighboursIndexOrToastsAtEitherEnd)
{
    Choose({"1", "02"}, 0);
    D01_Form* const form = OpenModes();
    ASSERT_TRUE(form);
    // The next video has no motion sensing; its cinema form has no layout yet, so nothing replaces this one.
    JumpCourseUtility::GotoNextSmartCourse(form, true);
    EXPECT_EQ(*VarVideoIndex::Get(), 1);
    EXPECT_FALSE(GameEntry::UI->HasUIForm(View_D01));

    // Index 1 is the last of two videos, so the index stays and a toast appears. No form has to be
    // closed, hence the null.
    JumpCourseUtility::GotoNextARCourse(nullptr);
    Frames();
    EXPECT_EQ(PopupText("Toast"), GameEntry::GetLocalText("Already the last course"));
    EXPECT_EQ(*VarVideoIndex::Get(), 1);

    Choose({"1"}, 0);
    JumpCourseUtility::GotoLastSmartCourse(nullptr, false);
    // Toasts queue up.
    EXPECT_TRUE(StepUntil([] { return PopupText("Toast") == GameEntry::GetLocalText("Already the first course"); }));
    EXPECT_EQ(*VarVideoIndex::Get(), 0);
}

/// With the stand-in backend, which records the chosen mode.
class ModeChoiceWithBackend : public ModeChoice {
protected:
    ModeChoiceWithBackend()
    {
        // The backend member is constructed before this body runs, so its address is known here.
        // It goes into the settings ahead of the restart; scene and sign-in then belong to the
        // restarted application.
        settings.KorvatoWebApiAddrSetting.Addrs = {{.ServeAddress = backend.HttpAddress()}};
        Restart();
        LoadSceneWith("");
        SignInTestUser();
    }

    TestBackend backend{{"--catalogue", ExecutablePath("content/catalogue.json")}};
};

TEST_F(ModeChoiceWithBackend, AModeButtonRecordsTheModeAndOpensItsFormOverTheModeChoice)
{
    D01_Form* const modes = OpenModes();
    ASSERT_TRUE(modes);
    // No course yet: nothing happens.
    Click("IntoSmart");
    Frames(3);
    EXPECT_TRUE(backend.Requests("verifyUserCourseAuthority").isEmpty());

    GameEntry::UI->CloseUIForm(modes);
    Frames(2);
    Choose({"012"}, 0);
    ASSERT_EQ(OpenModes(), modes);
    Click("IntoSmart");
    ASSERT_TRUE(StepUntil([&] { return backend.Requests("verifyUserCourseAuthority").size() == 1; }));
    // The request carries its form fields as name and value pairs. The smart button sends "1" as
    // playStyle, and index 0 becomes the uuid ending in 1.
    const QJsonArray fields = backend.Requests("verifyUserCourseAuthority")[0].toObject()["fields"].toArray();
    EXPECT_TRUE(fields.contains(QJsonObject{{"name", "playStyle"}, {"value", "1"}}));
    EXPECT_TRUE(fields.contains(QJsonObject{{"name", "videoUuid"}, {"value", "first-steps-1"}}));
    EXPECT_EQ(CourseBPM::trainModel, "体感模式");
    // Motion sensing starts with the calibration, over the mode choice, to which back returns.
    ASSERT_TRUE(StepUntil([] { return GameEntry::UI->GetUIForm(View_D01_4_1) != nullptr; }));
    // The mode choice is hidden but not closed, which is why the same pointer can be checked again
    // after the back key.
    EXPECT_FALSE(modes->Visible());
    // Until the camera's first pose the calibration's loading pop-up holds the back key.
    GameEntry::UIStack->HideLoadingPop();
    PressBack();
    Frames(2);
    EXPECT_FALSE(GameEntry::UI->GetUIForm(View_D01_4_1));
    EXPECT_TRUE(modes->Visible());
}

} // namespace
