/*
 * Runs the beginners' guide against a local backend whose list of steps each test writes for
 * itself. Start() puts that list into a copy of the demo catalogue, brings up backend, scene and
 * an open page, and has to come before Show(). The tests then move the guide with its title bar,
 * the back key, a turned screen or a step's own end. What they check is shared with the rest of
 * the shell: the page hidden and shown again, the screen's orientation, and one update sent to the
 * backend when the guide ends.
 */
#include "demo/camera/SimulatedCamera.h"
#include "motion/capture/PoseControlComponent.h"
#include "motion/capture/WebCamScreenController.h"
#include "platform/engine/SceneObjects.h"
#include "platform/engine/Screen.h"
#include "platform/framework/forms/UIComponent.h"
#include "platform/framework/forms/UIPopup.h"
#include "tests/support/Pages.h"
#include "tests/support/SteppedTraining.h"
#include "tests/support/TestBackend.h"
#include "training/guide/BeginnersGuide.h"
#include "training/guide/BeginnersGuideCalibration.h"
#include "training/guide/D03_Form_BeginnersGuide.h"
#include "training/video/VideoManager.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <optional>

using namespace Korvato;
using namespace UIFormAssetNames;

namespace {

// The extra fields are copied first and the three fixed ones written over them, so an extra field
// of the same name would be lost. A step named "last" gets the uuid "step-last".
QJsonObject Step(const QString& type, const QString& name, const QJsonObject& more = {})
{
    QJsonObject entry = more;
    entry["uuid"] = "step-" + name;
    entry["guideType"] = type;
    entry["associatedItemName"] = name;
    return entry;
}

/// The guide on the stand-in backend, with a guide list of the test's own and the demo's courses, over a probe page.
class Guide : public Pages<SteppedTraining> {
protected:
    void Start(const QJsonArray& guide)
    {
        // Only the guide's list is replaced. The courses stay as they are, so that a step can
        // refer to one of them, such as "first-steps".
        QJsonObject catalogue = QJsonDocument::fromJson(ReadFile(ExecutablePath("content/catalogue.json"))).object();
        catalogue["guide"] = guide;
        const QString path = m_folder.filePath("catalogue.json");
        WriteFile(path, QJsonDocument(catalogue).toJson());
        // The backend reads the catalogue given here, so the file is written first. That is why
        // the backend is an optional filled by Start(), and why nothing may use it earlier.
        backend.emplace(QStringList{"--catalogue", path, "--media", ExecutablePath("content")});
        settings.KorvatoWebApiAddrSetting.Addrs = {{.ServeAddress = backend->HttpAddress()}};
        Restart();
        // The new run's layouts are its layers' own.
        AddPage("A");
        Devices::Install<Camera, SimulatedCamera>();
        LoadSceneWith("ReplayCamera {}");
        SignInTestUser();
        // The page is opened before the guide is shown, so that there is something for the guide
        // to hide and to bring back.
        page = Open("A");
        ASSERT_TRUE(page);
    }

    BeginnersGuide* Show()
    {
        UIPopup* const popup = UIPopup::ShowPopup("Beginners");
        // Null when the pop-up could not be shown or has no guide in it; callers assert on it.
        return popup ? GetComponent<BeginnersGuide>(popup) : nullptr;
    }

    bool ListHasCome(BeginnersGuide* guide) const
    {
        // An answer shows in one of three ways: there are steps, an empty list has already ended
        // the guide, or the request has failed. Waiting for steps alone would run into the time
        // limit in the last two.
        return !guide->Steps().empty() || guide->Stopped() || guide->listFailed();
    }

    // Counts from the start of the backend, not for each showing, so a second finished guide is
    // expected to bring it to 2.
    int GuideUpdates() const { return int(backend->Requests("updateGuide").size()); }

    static bool Active(BeginnersGuideParentClass* step) { return step && step->IsActive(); }

    // Declared before the backend and so destroyed after it: the catalogue file stays in place for
    // as long as the backend lives.
    QTemporaryDir m_folder;
    std::optional<TestBackend> backend;
    ProbeForm* page = nullptr;
};

const QString Teaching = "@/media/quick-start-teaching.mp4";

} // namespace

TEST_F(Guide, PlaysTheStepsInTheListsOrderAndTheTitleBarGoesForGoodWhenTheLastStarts)
{
    // The last page is put first and the video at the end, so that playing in the list's order
    // differs from any order by type. Of three entries two remain, as type 7 is unknown.
    Start({Step("6", "last"), Step("7", "unknown"), Step("2", "video", {{"associatedItemPlayUrl", Teaching}})});
    BeginnersGuide* const guide = Show();
    ASSERT_TRUE(guide);
    ASSERT_TRUE(StepUntil([&] { return ListHasCome(guide); }));
    ASSERT_EQ(guide->Steps().size(), 2u) << "the unknown type is passed over";
    EXPECT_TRUE(Active(guide->lastPage));
    EXPECT_FALSE(page->Visible()) << "the pages hide while the guide runs";
    EXPECT_FALSE(GameEntry::UIStack->EscapeAction);

    BeginnersGuideUpTitle* const bar = guide->beginnersGuideUpTitle;
    Frames(3);
    EXPECT_TRUE(bar->isShow);
    emit bar->nextStep.clicked();
    Frames(2);
    EXPECT_FALSE(Active(guide->lastPage));
    EXPECT_TRUE(Active(guide->playVideo));
    EXPECT_TRUE(bar->isLast) << "the video is the last step";
    // A touch normally shows the bar again. During the last step it must not, which is what the
    // check three frames later is about.
    bar->OnPointerDown();
    Frames(3);
    EXPECT_FALSE(bar->isShow) << "a touch no longer brings the bar back";
    EXPECT_FALSE(bar->nextStep.active()) << "no step remains";

    // The video's step ends as the last: the guide is over, the backend hears of it, the page comes back.
    guide->playVideo->overAction();
    EXPECT_TRUE(guide->Stopped());
    // Back at the first step, so that the next showing does not begin where this one ended.
    EXPECT_EQ(guide->ProcessIndex, 0);
    // The update and the closing of the pop-up are waited for together, since either may come
    // first.
    EXPECT_TRUE(StepUntil([&] { return GuideUpdates() == 1 && !Popup("Beginners"); }));
    EXPECT_TRUE(page->Visible());
    EXPECT_TRUE(GameEntry::UIStack->EscapeAction);
}

TEST_F(Guide, AnEmptyListEndsTheGuideAtOnceAndHidesNoPage)
{
    Start({});
    BeginnersGuide* const guide = Show();
    ASSERT_TRUE(guide);
    ASSERT_TRUE(StepUntil([&] { return GuideUpdates() == 1 && !Popup("Beginners"); }));
    EXPECT_TRUE(page->Visible());
    // A second showing starts afresh and ends the same way.
    ASSERT_TRUE(Show());
    ASSERT_TRUE(StepUntil([&] { return GuideUpdates() == 2 && !Popup("Beginners"); }));
    EXPECT_TRUE(page->Visible());
}

TEST_F(Guide, AFailedListSaysSoAndTheSkipStillEndsIt)
{
    Start({Step("5", "turn")});
    // Possible only after Start(), which creates the backend, and needed before Show(), which
    // leads to the request for the list.
    backend->FailWithStatus("guideConfig/list", 500);
    BeginnersGuide* const guide = Show();
    ASSERT_TRUE(guide);
    ASSERT_TRUE(StepUntil([&] { return guide->listFailed(); }));
    EXPECT_TRUE(guide->Steps().empty());
    EXPECT_TRUE(page->Visible()) << "nothing was hidden";
    // There are no steps to leave, yet the jump button must still close the pop-up, or a user
    // without a connection would be stuck in it.
    emit guide->beginnersGuideUpTitle->jumpButton.clicked();
    ASSERT_TRUE(StepUntil([&] { return !Popup("Beginners"); }));
    EXPECT_TRUE(page->Visible());
}

TEST_F(Guide, TheBackKeyEndsTheGuideAndTheHiddenPagesComeBack)
{
    Start({Step("5", "turn"), Step("6", "last")});
    BeginnersGuide* const guide = Show();
    ASSERT_TRUE(guide);
    ASSERT_TRUE(StepUntil([&] { return Active(guide->rotorPhone); }));
    EXPECT_FALSE(page->Visible());
    PressBack();
    ASSERT_TRUE(StepUntil([&] { return !Popup("Beginners"); }));
    EXPECT_TRUE(page->Visible());
    // Breaking off the turn must not leave the interface lying on its side.
    EXPECT_EQ(Screen::Instance().Orientation(), ScreenOrientation::Portrait);
    EXPECT_TRUE(StepUntil([&] { return GuideUpdates() == 1; }));
}

TEST_F(Guide, TheTitleBarShowsForItsTimeAfterTheStartAndAfterEveryTouch)
{
    Start({Step("5", "turn"), Step("6", "last")});
    BeginnersGuide* const guide = Show();
    ASSERT_TRUE(guide);
    ASSERT_TRUE(StepUntil([&] { return ListHasCome(guide); }));
    BeginnersGuideUpTitle* const bar = guide->beginnersGuideUpTitle;
    // The two checks enclose the time after the start: still shown at about 2.3 seconds, hidden at
    // about 2.7.
    Advance(2.3f);
    EXPECT_TRUE(bar->isShow);
    Advance(0.4f);
    EXPECT_TRUE(bar->isHide);
    bar->OnPointerDown();
    Frames();
    EXPECT_TRUE(bar->isShow);
    // After a touch the bar stays longer: still shown at about 3.3 seconds, hidden at about 3.7.
    Advance(3.3f);
    EXPECT_TRUE(bar->isShow);
    Advance(0.4f);
    EXPECT_TRUE(bar->isHide);
}

TEST_F(Guide, TurningTheDeviceEndsTheTurnAndSkippingItTurnsTheInterface)
{
    Start({Step("5", "turn"), Step("6", "last")});
    BeginnersGuide* const guide = Show();
    ASSERT_TRUE(guide);
    ASSERT_TRUE(StepUntil([&] { return Active(guide->rotorPhone); }));
    // Stands for the user turning the device. The step has to notice it and end by itself, without
    // a button being pressed.
    GameEntry::UI->RotateScreen(ScreenOrientation::LandscapeLeft);
    Frames(2);
    EXPECT_FALSE(Active(guide->rotorPhone));
    EXPECT_TRUE(Active(guide->lastPage));

    // Shown again, the turn is skipped from the title bar: the interface lies on its side for the next step.
    guide->StopProcess();
    ASSERT_TRUE(StepUntil([&] { return !Popup("Beginners"); }));
    BeginnersGuide* const again = Show();
    ASSERT_TRUE(again);
    ASSERT_TRUE(StepUntil([&] { return Active(again->rotorPhone); }));
    // The first showing ended in landscape, so the guide must have gone back to portrait for the
    // turn to be asked for again.
    EXPECT_EQ(Screen::Instance().Orientation(), ScreenOrientation::Portrait);
    emit again->beginnersGuideUpTitle->nextStep.clicked();
    Frames();
    EXPECT_TRUE(Active(again->lastPage));
    EXPECT_EQ(Screen::Instance().Orientation(), ScreenOrientation::LandscapeLeft);
}

TEST_F(Guide, ALastPageEntryOpensItsCourseOrWithoutOneJustEndsTheGuide)
{
    Start({Step("6", "last"), Step("1", "game", {{"associatedItemUuid", "Mole"}}),
           Step("0", "course", {{"associatedItemUuid", "first-steps"}})});
    // Gives an empty list until the last page exists and has its entries, so it can be called
    // again and again as a waiting condition.
    const auto entries = [](BeginnersGuide* guide) {
        QList<BeginnersGuideOverPageChild*> list;
        if (auto* const last = qobject_cast<BeginnersGuideOverPage*>(guide->lastPage.data())) {
            for (const QVariant& entry : last->entries())
                list << qobject_cast<BeginnersGuideOverPageChild*>(entry.value<QObject*>());
        }
        return list;
    };
    BeginnersGuide* const guide = Show();
    ASSERT_TRUE(guide);
    // The entries may come later than the page, so their number is waited for before either is
    // picked out by its index.
    ASSERT_TRUE(StepUntil([&] { return entries(guide).size() == 2; })) << "a game and a course, in the list's order";
    BeginnersGuideOverPageChild* const game = entries(guide)[0];
    EXPECT_TRUE(game->titleGame.active());
    EXPECT_FALSE(game->titleCourse.active());
    EXPECT_TRUE(entries(guide)[1]->titleCourse.active());

    // The game's uuid names no course: the guide ends, and no page opens.
    emit game->playButton.clicked();
    ASSERT_TRUE(StepUntil([&] { return guide->Stopped(); }));
    Frames(2);
    EXPECT_FALSE(GameEntry::UI->GetUIForm(GetAssetBundleName(View_CourseDetails)));

    // The first guide has stopped, so the course's entry is pressed in a new showing, with entries
    // fetched from that one.
    BeginnersGuide* const again = Show();
    ASSERT_TRUE(again);
    ASSERT_TRUE(StepUntil([&] { return entries(again).size() == 2; }));
    emit entries(again)[1]->playButton.clicked();
    ASSERT_TRUE(StepUntil([&] { return again->Stopped(); }));
    EXPECT_TRUE(StepUntil([] { return GameEntry::UI->GetUIForm(GetAssetBundleName(View_CourseDetails)) != nullptr; }));
}

TEST_F(Guide, TheGuidedCoursePlaysTheBestVideoThereIsAndLeavingStopsItAndTheCamera)
{
    Start({Step("3", "try", {{"associatedItemUuid", "first-steps"}}), Step("6", "last")});
    BeginnersGuide* const guide = Show();
    ASSERT_TRUE(guide);
    // The guide holds its steps by their common base class; the cast is needed to get at the black
    // mask of this one.
    auto* const course = qobject_cast<D03_Form_BeginnersGuide*>(guide->playCourse.data());
    ASSERT_TRUE(course);
    // The demo's videos come in 1280 and 854 widths, none at 1080p.
    ASSERT_TRUE(StepUntil([] { return GameEntry::Video->isPlaying(); }, std::chrono::seconds(60)));
    EXPECT_TRUE(GameEntry::Video->url().contains("-1280.mp4"));
    EXPECT_TRUE(StepUntil([&] { return !course->maskBlack.active(); }));
    EXPECT_TRUE(GameEntry::PoseControl->camScreenController->isPlaying());

    emit guide->beginnersGuideUpTitle->jumpButton.clicked();
    Frames(2);
    EXPECT_FALSE(GameEntry::Video->isPlaying());
    // The video must stop within two frames, but the camera may need longer to shut down and is
    // therefore waited for.
    EXPECT_TRUE(StepUntil([] { return !GameEntry::PoseControl->camScreenController->isPlaying(); }));
}

TEST_F(Guide, TheCalibrationEndsOnceForAHoldHoweverOftenThePermissionWasGranted)
{
    // Only the nose counts for being in the picture.
    const KeyPoints noseOnly{{.Reliability = 0.5f}, {.Reliability = 0.f}};
    // The nose is the first point. At 0.4 it fails although the other point is at 1, while in the
    // list above 0.5 is enough with the other at 0.
    const KeyPoints noNose{{.Reliability = 0.4f}, {.Reliability = 1.f}};
    const KeyPoints none;
    EXPECT_TRUE(BeginnersGuideCalibration::IsFullbodyInCamera(&noseOnly));
    EXPECT_FALSE(BeginnersGuideCalibration::IsFullbodyInCamera(&noNose));
    EXPECT_FALSE(BeginnersGuideCalibration::IsFullbodyInCamera(&none));
    EXPECT_FALSE(BeginnersGuideCalibration::IsFullbodyInCamera(nullptr));
    Start({Step("4", "calibration", {{"associatedItemPlayUrl", Teaching}}), Step("6", "last")});
    BeginnersGuide* const guide = Show();
    ASSERT_TRUE(guide);
    auto* const calibration = qobject_cast<BeginnersGuideCalibration*>(guide->calibration.data());
    ASSERT_TRUE(StepUntil([&] { return Active(calibration); }));
    int ends = 0;
    // The step's own end handler is kept and called from a counting one, so the guide still moves
    // on while the test counts. Both are captured by reference and must outlive the step's use of
    // them.
    const std::function<void()> end = calibration->overAction;
    calibration->overAction = [&] {
        ++ends;
        end();
    };
    emit calibration->_PermissionSpecification->isPermission(true);
    // The permission is granted twice before the hold. If each grant attached its own handler for
    // the end of the match, the one event below would end the step twice.
    emit calibration->_PermissionSpecification->isPermission(true);
    emit calibration->matchPose->OnEndMatchEvent(true);
    Frames();
    EXPECT_EQ(ends, 1);
    // One end means one step forward, from the calibration to the last page.
    EXPECT_TRUE(Active(guide->lastPage));
}
