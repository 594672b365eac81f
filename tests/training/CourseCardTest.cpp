/*
 * Checks pooled course cards against a test backend: what a record puts on a card, how a favourite
 * spreads between cards, and which presses open the details. The fixture signs a user in, and the
 * tests then take cards from the pool through Card and compare their widgets with the requests the
 * backend has recorded. Whatever depends on a reply is awaited with StepUntil. The analytics
 * values and the last jump are static, so a test that waits for them to change clears them first.
 */
#include "account/login/LoginCtrl.h"
#include "backend/analytics/AnalyticsEvents.h"
#include "backend/userdata/UserDataConfigComponent.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObjects.h"
#include "shell/pools/KorvatoObjectPool.h"
#include "tests/support/SteppedTraining.h"
#include "tests/support/TestBackend.h"
#include "training/catalogue/ButtonJumpUtility.h"

#include <QJsonArray>

namespace {

/// A signed-in user with the demo's courses, and a page of course cards from the pool.
class CourseCards : public SteppedTraining {
protected:
    // The backend is a member, so it already runs when the body reads its address. That address
    // must be in the settings before the restart and the sign-in, which then use it. The holder
    // comes last because it hangs under the root of the loaded scene.
    CourseCards()
    {
        settings.KorvatoWebApiAddrSetting.Addrs = {{.ServeAddress = backend.HttpAddress()}};
        Restart();
        LoadSceneWith("");
        SignInTestUser();
        holder = NewObject("Cards", SceneManager::Instance().ActiveRoot());
    }

    // Gives null when the pool yields no object, so that a test can assert on the result.
    CourseToShowItemUI* Card(const CourseToShowInfo& record)
    {
        QQuickItem* const object = KorvatoObjectPool::Instance()->Spawn(FitnessPrefabName::CourseToShowItem, holder);
        if (!object)
            return nullptr;
        auto* const card = GetComponent<CourseToShowItemUI>(object);
        Frames(); // the card starts
        card->SetCourseToShowInfo(record);
        return card;
    }

    // Label order matters: the favourite's analytics take the first as the type and the second as
    // the difficulty. The pay mark, custom label, favourite and cover stay unset, so a test that
    // needs one sets it itself.
    static CourseToShowInfo Record(const QString& uuid, QStringList labels = {"Strength", "Easy", "Legs"})
    {
        return {.courseName = "A course",
                .courseShowLabels = std::move(labels),
                .courseUuid = uuid,
                .teacherNickName = "Mia"};
    }

    TestBackend backend{{"--catalogue", ExecutablePath("content/catalogue.json")}};
    QQuickItem* holder = nullptr;
};

TEST_F(CourseCards, ShowsTheRecordWithItsLabelsJoinedAndItsBadges)
{
    CourseToShowInfo record = Record("first-steps");
    record.isPayView = "1";
    record.operationCustomLabel = "New";
    record.isCollect = true;
    CourseToShowItemUI* const card = Card(record);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->_coursetName.text(), "A course");
    EXPECT_EQ(card->_teacherNickName.text(), "Mia");
    EXPECT_EQ(card->_courseLables.text(), "Strength·Easy·Legs");
    EXPECT_TRUE(card->_pay.active());
    EXPECT_TRUE(card->_customLabelObject.active());
    EXPECT_EQ(card->_customLabelText.text(), "New");
    EXPECT_TRUE(card->_collect.isOn());

    // Showing a record sends nothing, and a second record takes every mark of the first away.
    card->SetCourseToShowInfo(Record("morning-warm-up", {}));
    // These frames give a request time to reach the backend. Loading the two records moved the
    // favourite toggle on and off again, and neither move may count as a press.
    Frames(3);
    EXPECT_TRUE(backend.Requests("putCourseCollect").isEmpty());
    EXPECT_EQ(card->_courseLables.text(), "");
    EXPECT_FALSE(card->_pay.active());
    EXPECT_FALSE(card->_customLabelObject.active());
    EXPECT_FALSE(card->_collect.isOn());
}

TEST_F(CourseCards, AFavouriteReachesEveryCardOfTheCourseAndIsToldToAnalytics)
{
    CourseToShowItemUI* const pressed = Card(Record("first-steps"));
    CourseToShowItemUI* const twin = Card(Record("first-steps"));
    CourseToShowItemUI* const other = Card(Record("jumping-jacks"));
    ASSERT_TRUE(pressed && twin && other);
    // Emptied so that the wait for a difficulty below can only end on a value this favourite has
    // written.
    CourseBPM::courseDifficulty.clear();

    pressed->_collect.setIsOn(true);
    ASSERT_TRUE(StepUntil([&] { return twin->_collect.isOn(); }));
    EXPECT_FALSE(other->_collect.isOn());
    // Two toggles changed but one request went out: a card that follows another card's change must
    // not send it again.
    EXPECT_EQ(backend.Requests("putCourseCollect").size(), 1);
    EXPECT_EQ(backend.Table("favourites").size(), 1);
    // A card that a list makes or reuses later, from a record of before the change, shows it too.
    CourseToShowItemUI* const later = Card(Record("first-steps"));
    EXPECT_TRUE(later->_collect.isOn());
    // This card showed another course until now, so the favourite is looked up by the new record's
    // course and does not stay with the card.
    other->SetCourseToShowInfo(Record("first-steps"));
    EXPECT_TRUE(other->_collect.isOn());

    // The favourite's analytics describe this card: its second label is the difficulty, its first the type.
    ASSERT_TRUE(StepUntil([] { return !CourseBPM::courseDifficulty.isEmpty(); }));
    EXPECT_EQ(CourseBPM::courseDifficulty, "Easy");
    EXPECT_EQ(CourseBPM::courseType, "Strength");
    EXPECT_EQ(CourseBPM::courseId, "first-steps");
    EXPECT_GT(CourseBPM::courseTime, 0);
}

TEST_F(CourseCards, AFavouriteTheBackendRefusesIsTakenBack)
{
    CourseToShowItemUI* const card = Card(Record("first-steps"));
    CourseToShowItemUI* const twin = Card(Record("first-steps"));
    ASSERT_TRUE(card && twin);
    backend.FailWithStatus("putCourseCollect", 500);
    card->_collect.setIsOn(true);
    // Waiting for the request first shows that the press was really sent, so the toggle going off
    // afterwards is the answer to the refusal.
    ASSERT_TRUE(StepUntil([&] { return !backend.Requests("putCourseCollect").isEmpty(); }));
    EXPECT_TRUE(StepUntil([&] { return !card->_collect.isOn(); }));
    Frames(3);
    EXPECT_FALSE(twin->_collect.isOn());
}

TEST_F(CourseCards, APooledCardNeverShowsTheCoverOfItsLastCourse)
{
    CourseToShowInfo first = Record("first-steps");
    first.coverOssUuidUrl = backend.HttpAddress() + "/media/cover-first-steps.png";
    CourseToShowItemUI* const card = Card(first);
    ASSERT_TRUE(card);
    // The first cover has to be on the card before it is parked, or there would be no old picture
    // to lose.
    ASSERT_TRUE(StepUntil([&] { return !card->_courseImage.image().isNull(); }));

    // Parked and taken again for a course whose cover is slow: the old cover is gone at once, and the first
    // course's reply, should it still come, is not shown.
    KorvatoObjectPool::Instance()->UnSpawn(FitnessPrefabName::CourseToShowItem, card->item());
    CourseToShowInfo second = Record("jumping-jacks");
    second.coverOssUuidUrl = backend.HttpAddress() + "/media/missing-cover.png";
    QQuickItem* const again = KorvatoObjectPool::Instance()->Spawn(FitnessPrefabName::CourseToShowItem, holder);
    // The test proves something only if the pool hands back the same object, still reachable
    // through the old card pointer.
    ASSERT_EQ(again, card->item());
    card->SetCourseToShowInfo(second);
    // Checked before any further frame, so clearing the picture cannot be left to the reply for
    // the new cover.
    EXPECT_TRUE(card->_courseImage.image().isNull());
    Advance(1);
    EXPECT_TRUE(card->_courseImage.image().isNull());
}

TEST_F(CourseCards, OnlyACourseCardWithARecordJumps)
{
    CourseToShowItemUI* const card = Card(Record("first-steps"));
    ASSERT_TRUE(card);
    ButtonJumpUtility::msgBtn = {};
    // The card and its record are valid here, so it is the button name alone that stops the jump.
    ButtonJumpUtility::GoToCourseDetial({.ButtonName = "GroupToShow", .Button = card->item()}, nullptr);
    EXPECT_TRUE(ButtonJumpUtility::msgBtn.ButtonName.isEmpty());

    ButtonJumpUtility::GoToCourseDetial({.ButtonName = "CourseToShow", .Button = card->item()}, nullptr);
    EXPECT_EQ(ButtonJumpUtility::msgBtn.Button, card->item());

    // The click's analytics describe the card pressed, even when its reply comes after that of a later press.
    backend.Delay("getCourseTransInfo", 400, BackendControl::Once);
    CourseToShowItemUI* const later = Card(Record("jumping-jacks", {"Cardio"}));
    CourseBPM::courseId.clear();
    // The one-time delay falls on this press, so the reply for jumping-jacks overtakes it. The
    // course id therefore becomes jumping-jacks first and first-steps after that.
    ButtonJumpUtility::GoToCourseDetial({.ButtonName = "CourseToShow", .Button = card->item()}, nullptr);
    ButtonJumpUtility::GoToCourseDetial({.ButtonName = "CourseToShow", .Button = later->item()}, nullptr);
    ASSERT_TRUE(StepUntil([] { return CourseBPM::courseId == "jumping-jacks"; }));
    EXPECT_TRUE(StepUntil([] { return CourseBPM::courseId == "first-steps"; }));
    // The later card's only label is Cardio, so Strength shows that the late reply was matched
    // with the labels of its own card.
    EXPECT_EQ(CourseBPM::courseType, "Strength");
}

} // namespace
