/*
 * The tests play keyframe tracks on one item in a small scene and read the item's properties after
 * a counted number of frames. Load puts a component's text inside that item, builds the scene and
 * hands the component back; a test then hangs its counters on the end actions, plays, and steps
 * time with Frames or Advance. A frame is 20 ms, from which the expected values follow. The first
 * part covers CommonAnimation, whose tracks run side by side, the second CommonAnimationNew, whose
 * tracks of one kind run in turn while the kinds overlap.
 */
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObjects.h"
#include "shell/widgets/animation/AnimatedProperties.h"
#include "shell/widgets/animation/CommonAnimation.h"
#include "shell/widgets/animation/CommonAnimationNew.h"
#include "tests/support/SteppedShell.h"

namespace {

/// An item "box" in the test scene, with what the test puts on it.
class Keyframes : public SteppedShell {
protected:
    // Builds a scene whose item of the given type holds the given text, points box at it and
    // returns its component, or null when the item is not found. A second call in one test moves
    // box to the new scene's item.
    template <typename T>
    T* Load(const QString& inside, const QString& type = "Rectangle")
    {
        LoadSceneWith(QString("%1 { objectName: 'box'; width: 10; height: 10; %2 }").arg(type, inside));
        box = SceneManager::Instance().ActiveRoot()->findChild<QQuickItem*>("box");
        EXPECT_TRUE(box);
        return box ? GetComponent<T>(box) : nullptr;
    }

    // Turns null by itself when the item is destroyed, which the test of disappearing objects
    // reads as proof that the item is gone.
    QPointer<QQuickItem> box;
};

using Animation = Keyframes;

/// Three keys in one second: two segments of half a second, 4 % of a segment a frame.
constexpr char ThreeKeys[] = "CommonAnimation { point: true; pointList: [Qt.vector3d(0, 0, 0), Qt.vector3d(100, 0, 0),"
                             " Qt.vector3d(100, 200, 0)] }";

// The first step reaches x = 4, and 25 frames reach the second key. By then the second segment may
// have had one step, 4 % of 200, hence the tolerance of 8 in y. 23 further frames give about 184,
// and the end falls between the checks after 48 and 52 frames.
TEST_F(Animation, APositionRunsThroughItsKeysLinearlyAndFinishesOnce)
{
    auto* const animation = Load<CommonAnimation>(ThreeKeys, "Rectangle");
    ASSERT_TRUE(animation);
    int ended = 0, last = 0;
    animation->pointEndAction = [&] { ++ended; };
    // Holds only if the position's own end action ran first: at the finish both counters must
    // stand at 1.
    animation->lastEndAction = [&] { EXPECT_EQ(++last, ended); };
    animation->Play();
    // Without a delay the start key is set inside the call, and the first step comes in the next frame.
    EXPECT_EQ(box->position(), QPointF(0, 0));
    EXPECT_EQ(animation->AnimationNum(), 1);
    Frames();
    EXPECT_NEAR(box->x(), 4, 0.01);
    Frames(24);
    EXPECT_NEAR(box->x(), 100, 0.01);
    EXPECT_NEAR(box->y(), 0, 8.01);
    Frames(23);
    EXPECT_EQ(ended, 0);
    EXPECT_GT(box->y(), 180);
    Frames(4);
    EXPECT_EQ(box->position(), QPointF(100, 200));
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(last, 1);
    EXPECT_EQ(animation->CurrentFinishNum(), 1);
    Frames(30);
    EXPECT_EQ(ended, 1);
}

// Position and fill have equal keys, so opacity is the one track started, and its finish alone
// must bring the last end action.
TEST_F(Animation, TracksThatDoNotMoveAreNotStartedAndTheOthersStillEndThePlay)
{
    auto* const animation = Load<CommonAnimation>(
        "CommonAnimation { point: true; pointList: [Qt.vector3d(0, 0, 0), Qt.vector3d(0, 0, 0)];"
        " alpha: true; alphaList: [1, 0.25]; alphaTime: 0.2; fillAmount: true; fillAmountList: [0.5, 0.5] }");
    int last = 0;
    animation->lastEndAction = [&] { ++last; };
    animation->Play();
    EXPECT_EQ(animation->AnimationNum(), 1);
    Advance(0.3);
    EXPECT_EQ(last, 1);

    // Nothing to move at all: nothing starts and nothing ends.
    animation->alpha = false;
    animation->Play();
    EXPECT_EQ(animation->AnimationNum(), 0);
    Advance(1);
    EXPECT_EQ(last, 1);
}

TEST_F(Animation, BackwardStartsAtTheLastKey)
{
    // The text "point:" stands once in ThreeKeys, as "pointList:" does not match it, so replacing
    // it slips more properties in front. Other tests here extend ThreeKeys the same way.
    auto* const animation = Load<CommonAnimation>(QString(ThreeKeys).replace("point:", "isFoward: false; point:"));
    animation->Play();
    EXPECT_EQ(box->position(), QPointF(100, 200));
    // Backward, the first segment leads from y = 200 to 0: five frames of 4 % take off 40 and
    // leave 160.
    Frames(5);
    EXPECT_NEAR(box->x(), 100, 0.01);
    EXPECT_NEAR(box->y(), 160, 0.01);
    Advance(1.1);
    EXPECT_EQ(box->position(), QPointF(0, 0));
}

TEST_F(Animation, WithoutADurationEachFrameMovesOneWholeSegment)
{
    auto* const animation = Load<CommonAnimation>(ThreeKeys);
    // Copied before Clear, which switches the track off and empties its keys. Only those two are
    // put back, so the play has no duration and the first frame jumps straight to the second key.
    const QList keys = animation->pointList;
    animation->Clear();
    EXPECT_FALSE(animation->point);
    EXPECT_TRUE(animation->pointList.isEmpty());
    animation->point = true;
    animation->pointList = keys;
    int ended = 0;
    animation->pointEndAction = [&] { ++ended; };
    animation->Play();
    Frames();
    EXPECT_EQ(box->position(), QPointF(100, 0));
    Frames();
    EXPECT_EQ(box->position(), QPointF(100, 200));
    EXPECT_EQ(ended, 1);
}

TEST_F(Animation, APauseHoldsTheValueAndIsLookedAtEveryTenthOfASecond)
{
    auto* const animation = Load<CommonAnimation>(ThreeKeys);
    animation->Play();
    Frames(5);
    const qreal held = box->x();
    EXPECT_NEAR(held, 20, 0.01);
    animation->Pause();
    EXPECT_TRUE(animation->IsPaused());
    // The first frame notices the pause and then looks again every five frames of 20 ms: after 48 frames the next
    // look is two frames away.
    Frames(48);
    EXPECT_EQ(box->x(), held);
    // Continue takes effect at the next look, so the value holds for two more frames. The third
    // makes a plain 4 % step from the held value: the paused time is not caught up.
    animation->Continue();
    Frames(2);
    EXPECT_EQ(box->x(), held);
    Frames();
    EXPECT_NEAR(box->x(), held + 4, 0.01);
}

TEST_F(Animation, ALoopWaitsItsDelayBeforeEveryCycleAndNeverFinishes)
{
    auto* const animation =
        Load<CommonAnimation>("x: 50; CommonAnimation { point: true; isLoop: true; pointDelayTime: 0.1; pointTime: 0.2;"
                              " pointList: [Qt.vector3d(0, 0, 0), Qt.vector3d(100, 0, 0)] }");
    int ended = 0, last = 0;
    animation->pointEndAction = [&] { ++ended; };
    animation->lastEndAction = [&] { ++last; };
    animation->Play();
    QList<qreal> xs;
    for (int frame = 0; frame < 60; ++frame) {
        Frames();
        xs << box->x();
    }
    // The first delay leaves the item where it was; the start key comes when it is over.
    EXPECT_EQ(xs.mid(0, 4), QList<qreal>(4, 50));
    EXPECT_LT(xs[4], 50);
    // Each cycle ends at the last key and stays there through the delay (five frames, less the one that restarts).
    int cycles = 0;
    // The bounds keep frame - 1 and frame + 5 inside the list. A cycle is found by its arrival,
    // 100 after something less. The move goes 10 units a frame, so five frames later the item has
    // had at most its start key and one step, below 20.
    for (int frame = 5; frame + 5 < xs.size(); ++frame) {
        if (xs[frame] == 100 && xs[frame - 1] < 100) {
            ++cycles;
            EXPECT_EQ(xs.mid(frame, 5), QList<qreal>(5, 100)) << frame;
            EXPECT_LT(xs[frame + 5], 20) << frame;
        }
    }
    EXPECT_GE(cycles, 3);
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(last, 0);
}

TEST_F(Animation, APingPongLoopTurnsBackAtEachEnd)
{
    auto* const animation =
        Load<CommonAnimation>("CommonAnimation { point: true; isLoop: true; isPingPong: true; pointTime: 0.2;"
                              " pointList: [Qt.vector3d(0, 0, 0), Qt.vector3d(100, 0, 0)] }");
    animation->Play();
    // Each way takes ten frames. After 0.3 s the item is halfway back, after 0.5 s halfway out for
    // the second time, and after 0.6 s at the far end.
    Advance(0.3);
    EXPECT_NEAR(box->x(), 50, 0.01);
    Advance(0.2);
    EXPECT_NEAR(box->x(), 50, 0.01);
    Advance(0.1);
    EXPECT_NEAR(box->x(), 100, 0.01);
}

TEST_F(Animation, BackInitReturnsToTheStartKeyInTheStepOfTheEndCallback)
{
    auto* const animation = Load<CommonAnimation>(QString(ThreeKeys).replace("point:", "isBackInit: true; point:"));
    QPointF atEnd;
    animation->pointEndAction = [&] { atEnd = box->position(); };
    animation->Play();
    // A QPointF of (0, 0) counts as null, so atEnd stays null until the end action stores the last
    // key. The frame limit makes the test fail instead of hang if the action does not come.
    while (atEnd.isNull() && Time::FrameCount() < 1000)
        Frames();
    EXPECT_EQ(atEnd, QPointF(100, 200));
    EXPECT_EQ(box->position(), QPointF(0, 0));
}

TEST_F(Animation, TheObjectDisappearsOnceTheLastTrackHasFinished)
{
    // Position ends after 0.2 s and scale after 0.4 s, so at 0.3 s one track is done and the item
    // must still show. At 0.5 s it is hidden with its last scale, or destroyed.
    for (const auto type : {CommonAnimation::Disable, CommonAnimation::Destroy}) {
        auto* const animation = Load<CommonAnimation>(
            "CommonAnimation { isDisappear: true; point: true; pointTime: 0.2;"
            " pointList: [Qt.vector3d(0, 0, 0), Qt.vector3d(10, 0, 0)];"
            " scale: true; scaleTime: 0.4; scaleList: [Qt.vector3d(1, 1, 1), Qt.vector3d(2, 2, 1)] }");
        animation->disType = type;
        animation->Play();
        Advance(0.3);
        ASSERT_TRUE(box);
        EXPECT_TRUE(box->isVisible());
        Advance(0.2);
        if (type == CommonAnimation::Disable) {
            ASSERT_TRUE(box);
            EXPECT_FALSE(box->isVisible());
            EXPECT_EQ(box->scale(), 2);
        } else {
            EXPECT_FALSE(box);
        }
    }
}

TEST_F(Animation, StopPutsEveryRunningTrackBackAtItsStartKeyWithoutCallbacks)
{
    auto* const animation = Load<CommonAnimation>(
        QString(ThreeKeys).replace("point:", "scale: true; scaleList: [Qt.vector3d(1, 1, 1), Qt.vector3d(3, 3, 1)];"
                                             " angle: true; angleList: [Qt.vector3d(0, 0, 0), Qt.vector3d(0, 0, 90)];"
                                             " point:"));
    int callbacks = 0;
    // One counter hangs on all four end actions, so a zero two seconds after the stop proves that
    // none of them ran.
    animation->pointEndAction = animation->scaleEndAction = animation->angleEndAction =
        animation->lastEndAction = [&] { ++callbacks; };
    animation->Play();
    EXPECT_EQ(animation->AnimationNum(), 3);
    Frames(10);
    EXPECT_GT(box->scale(), 1);
    animation->Stop();
    Frames();
    EXPECT_EQ(box->position(), QPointF(0, 0));
    EXPECT_EQ(box->scale(), 1);
    EXPECT_EQ(box->rotation(), 0);
    Advance(2);
    EXPECT_EQ(box->position(), QPointF(0, 0));
    EXPECT_EQ(callbacks, 0);

    // A stop reaches no play that comes after it, nor does a play stop one before it.
    animation->Play();
    Frames(10);
    // This second position run starts while the first is still on its way. Scale and rotation
    // reaching their last keys shows that playing one track leaves the others running.
    animation->PlayPoint();
    Advance(1.2);
    EXPECT_EQ(box->scale(), 3);
    EXPECT_EQ(box->rotation(), 90);
    EXPECT_EQ(box->position(), QPointF(100, 200));
}

// The scale track's end action throws after 0.2 s. Its finish is not counted, so the count stops
// at 1 of 2 and the last end action does not come, while the position track runs to its end.
TEST_F(Animation, AFailingEndCallbackIsDroppedAndTheFinishNotCounted)
{
    auto* const animation = Load<CommonAnimation>(QString(ThreeKeys).replace(
        "point:", "scale: true; scaleTime: 0.2; scaleList: [Qt.vector3d(1, 1, 1), Qt.vector3d(2, 2, 1)]; point:"));
    int last = 0;
    animation->scaleEndAction = [] { throw Error("no"); };
    animation->lastEndAction = [&] { ++last; };
    animation->Play();
    Advance(1.2);
    EXPECT_EQ(animation->CurrentFinishNum(), 1);
    EXPECT_EQ(last, 0);
    EXPECT_EQ(box->position(), QPointF(100, 200));
}

TEST_F(Animation, ColourOpacitySizeAndFillReachTheirLastKeys)
{
    auto* const animation = Load<CommonAnimation>(
        "CommonAnimation { color: true; colorList: ['#ff0000', '#0000ff']; alpha: true; alphaList: [1, 0.2];"
        " size: true; sizeList: [Qt.vector2d(10, 10), Qt.vector2d(30, 50)] }");
    animation->Play();
    // The opacity goes to a canvas group that the start key put on the item.
    ASSERT_TRUE(CanvasGroup::On(box));
    Frames(25);
    EXPECT_NEAR(box->property("color").value<QColor>().redF(), 0.5, 0.01);
    EXPECT_NEAR(box->width(), 20, 0.01);
    Advance(1);
    EXPECT_EQ(box->property("color").value<QColor>(), QColor("#0000ff"));
    EXPECT_NEAR(box->opacity(), 0.2, 1e-6);
    EXPECT_EQ(box->size(), QSizeF(30, 50));
    EXPECT_TRUE(CanvasGroup::On(box));
    EXPECT_EQ(animation->CurrentFinishNum(), 3);

    auto* const fill =
        Load<CommonAnimation>("CommonAnimation { fillAmount: true; fillAmountList: [0, 1] }", "RoundRectangleImage");
    fill->Play();
    Frames(25);
    EXPECT_NEAR(box->property("fillPercent").toFloat(), 0.5, 0.01);

    // An item without a colour or a picture gets none, and its tracks still finish.
    auto* const plain =
        Load<CommonAnimation>("CommonAnimation { color: true; colorList: ['#ff0000', '#0000ff']; fillAmount: true;"
                              " fillAmountList: [0, 1]; fillAmountTime: 0.5 }",
                              "Item");
    int last = 0;
    plain->lastEndAction = [&] { ++last; };
    plain->Play();
    Advance(1.1);
    EXPECT_EQ(last, 1);
}

// Unlike Stop, disabling leaves the item where it was cut instead of putting it back on the start
// key. With isAutoPlay set, enabling plays anew and sets the start key inside the call.
TEST_F(Animation, DisablingEndsTheTracksAndEnablingPlaysAgainFromTheStart)
{
    auto* const animation = Load<CommonAnimation>(QString(ThreeKeys).replace("point:", "isAutoPlay: true; point:"));
    int ended = 0;
    animation->pointEndAction = [&] { ++ended; };
    Frames(10);
    const QPointF cut = box->position();
    EXPECT_GT(cut.x(), 0);
    animation->setEnabled(false);
    Advance(2);
    EXPECT_EQ(box->position(), cut);
    EXPECT_EQ(ended, 0);
    animation->setEnabled(true);
    EXPECT_EQ(box->position(), QPointF(0, 0));
    Advance(1.1);
    EXPECT_EQ(box->position(), QPointF(100, 200));
    EXPECT_EQ(ended, 1);
}

TEST_F(Animation, AnglesTurnAboutEachAxis)
{
    auto* const animation = Load<CommonAnimation>(
        "CommonAnimation { angle: true; angleList: [Qt.vector3d(0, 0, 0), Qt.vector3d(60, 30, 400)] }");
    animation->Play();
    Advance(1.1);
    // No shortest way round: 400 degrees stay 400.
    EXPECT_EQ(box->rotation(), 400);
    // An item's own rotation turns about z only, so the angles about x and y are kept by a
    // KeyframeTurn on the item.
    KeyframeTurn* const turn = KeyframeTurn::On(box);
    ASSERT_TRUE(turn);
    EXPECT_EQ(turn->AboutX(), 60);
    EXPECT_EQ(turn->AboutY(), 30);
}

using Sequencer = Keyframes;

/// Two position tracks: A from 0 to 10, then B from 10 to 20 along x, a tenth of a second each.
QString TwoTracks(const QString& flags, const QString& a = {}, const QString& b = {}, const QString& more = {})
{
    // The places take flags for the whole animation, more properties for A, more for B, and
    // further tracks. The last stands behind B's closing brace, so its text must start with a
    // comma.
    return QString(
               "CommonAnimationNew { point: true; %1 pointAnimationList: ["
               " CommonAnimationPoint { playTime: 0.1; %2 pointList: [Qt.vector3d(0, 0, 0), Qt.vector3d(10, 0, 0)] },"
               " CommonAnimationPoint { playTime: 0.1; %3 pointList: [Qt.vector3d(10, 0, 0), Qt.vector3d(20, 0, 0)] }"
               "%4 ] }")
        .arg(flags, a, b, more);
}

/// Names each track's finish, in the order they come.
QStringList& NameFinishes(CommonAnimationNew* animation, QStringList& finishes)
{
    // There are letters for seven tracks, so the list must not be longer. The actions hold a
    // reference to finishes, which must outlive their last call.
    const QString names = "ABCDEFG";
    for (qsizetype i = 0; i < animation->pointAnimationList.size(); ++i)
        animation->pointAnimationList[i]->endAction = [&finishes, name = names[i]] { finishes << name; };
    return finishes;
}

TEST_F(Sequencer, TracksOfAKindPlayOneAfterAnotherAndTheNextStartsAFrameLater)
{
    auto* const animation = Load<CommonAnimationNew>(TwoTracks({}));
    QStringList finishes;
    NameFinishes(animation, finishes);
    int last = 0;
    animation->lastEndAction = [&] { ++last; };
    animation->PlayAll();
    EXPECT_EQ(box->x(), 0);
    EXPECT_EQ(animation->CurrentPlayingCount(), 1);
    // Five frames are the 0.1 s of A, 2 units each. A's last key and B's first are both 10, so B's
    // start shows only in its first step, to 12, a frame later.
    Frames(5);
    EXPECT_NEAR(box->x(), 10, 0.01);
    EXPECT_EQ(finishes, QStringList{"A"});
    // B put its start key at once, and takes its first step in the next frame.
    Frames();
    EXPECT_NEAR(box->x(), 12, 0.01);
    Frames(4);
    EXPECT_EQ(box->x(), 20);
    EXPECT_EQ(finishes, (QStringList{"A", "B"}));
    EXPECT_EQ(last, 1);
    EXPECT_EQ(animation->CurrentPlayingCount(), 0);
}

TEST_F(Sequencer, ALoopingPingPongPlaysEachEndTrackTwiceInARow)
{
    auto* const animation = Load<CommonAnimationNew>(TwoTracks("isLoop: true; isPingPong: true;"));
    QStringList finishes;
    NameFinishes(animation, finishes);
    animation->PlayAll();
    Advance(1);
    ASSERT_GE(finishes.size(), 6);
    EXPECT_EQ(finishes.mid(0, 6), (QStringList{"A", "B", "B", "A", "A", "B"}));
}

TEST_F(Sequencer, APingPongTrackRunsTheOtherWayAtTheNextPlay)
{
    auto* const animation = Load<CommonAnimationNew>(TwoTracks({}, "pingPong: true;"));
    animation->PlayPoint(0);
    Advance(0.2);
    EXPECT_EQ(box->x(), 10);
    // The finished run has turned the track's own flag round, so the second play starts on the key
    // where the first ended: two frames of 2 units lead from 10 to 6.
    EXPECT_FALSE(animation->pointAnimationList[0]->foward);
    animation->PlayPoint(0);
    EXPECT_EQ(box->x(), 10);
    Frames(2);
    EXPECT_NEAR(box->x(), 6, 0.01);
    Advance(0.2);
    EXPECT_EQ(box->x(), 0);
}

TEST_F(Sequencer, EachTrackWaitsItsOwnDelayAgainInEveryRound)
{
    // The two delays differ, so a track that waited the other's delay would shift the times. 1.5 s
    // covers the fourth finish at 1.32 s but not a fifth at about 1.6 s.
    auto* const animation = Load<CommonAnimationNew>(TwoTracks("isLoop: true;", "delayTime: 0.2;", "delayTime: 0.3;"));
    QList<float> finishedAt;
    for (CommonAnimationPoint* const track : animation->pointAnimationList)
        track->endAction = [&] { finishedAt << Time::Now(); };
    const float start = Time::Now();
    animation->PlayAll();
    Advance(1.5);
    ASSERT_GE(finishedAt.size(), 4);
    // A: 0.2 + 0.1; B: 0.3 + 0.1 more; and the same again. A delay ends in a frame's routines and its first step
    // comes at the end of that frame, so each track takes one frame of 20 ms less than its delay and time.
    const QList<float> expected{0.28f, 0.66f, 0.94f, 1.32f};
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(finishedAt[i] - start, expected[i], 0.005) << i;
}

TEST_F(Sequencer, TheLastEndActionWaitsForTheSecondOfTwoKinds)
{
    auto* const animation = Load<CommonAnimationNew>(
        "CommonAnimationNew { color: true; alpha: true;"
        " colorAnimationList: [ CommonAnimationColor { playTime: 0.2; colorList: ['#ff0000', '#00ff00'] } ]"
        " alphaAnimationList: [ CommonAnimationAlpha { playTime: 0.6; alphaList: [0, 0.5] } ] }");
    QList<float> lastAt;
    animation->lastEndAction = [&] { lastAt << Time::Now(); };
    const float start = Time::Now();
    animation->PlayAll();
    // The two kinds run side by side and each counts as one. After 0.3 s colour is done and
    // opacity is not, so the last end action must still be waiting.
    EXPECT_EQ(animation->CurrentPlayingCount(), 2);
    Advance(0.3);
    EXPECT_EQ(box->property("color").value<QColor>(), QColor("#00ff00"));
    EXPECT_TRUE(lastAt.isEmpty());
    Advance(0.5);
    ASSERT_EQ(lastAt.size(), 1);
    EXPECT_NEAR(lastAt[0] - start, 0.6, 0.045);
}

TEST_F(Sequencer, AnOpacityTrackTakesOffTheGroupThatItPutOn)
{
    const QString fade = "CommonAnimationNew { alpha: true; isAutoPlay: true;"
                         " alphaAnimationList: [ CommonAnimationAlpha { playTime: 0.2; alphaList: [0.2, 0.6] } ] }";
    // Opacity rises 0.04 a frame. The step in the loading frame and five more give 0.2 + 6 × 0.04
    // = 0.44; four more finish the track, the group goes and the item is opaque again.
    Load<CommonAnimationNew>(fade);
    // Enabled in the frame that loaded the scene, it took its first step in that frame.
    Frames(5);
    ASSERT_TRUE(CanvasGroup::On(box));
    EXPECT_NEAR(box->opacity(), 0.44, 0.001);
    Frames(4);
    EXPECT_FALSE(CanvasGroup::On(box));
    EXPECT_EQ(box->opacity(), 1);

    // This item brings its own group. The track uses it and leaves it on, so the last key, 0.6,
    // stays in place of the former 0.9.
    Load<CommonAnimationNew>("CanvasGroup { alpha: 0.9 } " + fade);
    Advance(0.4);
    ASSERT_TRUE(CanvasGroup::On(box));
    EXPECT_NEAR(CanvasGroup::On(box)->alpha(), 0.6, 1e-6);
    EXPECT_NEAR(box->opacity(), 0.6, 1e-6);
}

TEST_F(Sequencer, AfterAStopTheNextPlayAllStartsAgainAndEnds)
{
    auto* const animation = Load<CommonAnimationNew>(TwoTracks({}));
    int last = 0;
    animation->lastEndAction = [&] { ++last; };
    animation->PlayAll();
    Frames(3);
    const qreal cut = box->x();
    // Here Stop leaves the item where it is, unlike that of CommonAnimation, and does not lower
    // the count of playing tracks.
    animation->Stop();
    Advance(1);
    EXPECT_EQ(box->x(), cut);
    EXPECT_EQ(last, 0);
    EXPECT_EQ(animation->CurrentPlayingCount(), 1);
    // A play of one track counts on top of the one cut short, so it ends without the last end action.
    animation->PlayPoint(1);
    Advance(0.3);
    EXPECT_EQ(box->x(), 20);
    EXPECT_EQ(last, 0);
    // PlayAll begins the count afresh, without the 1 left by the stop, so it can fall to zero when
    // B ends and the last end action comes.
    animation->PlayAll();
    EXPECT_EQ(box->x(), 0);
    Advance(0.5);
    EXPECT_EQ(box->x(), 20);
    EXPECT_EQ(last, 1);
}

TEST_F(Sequencer, EnablingAgainPlaysUnlessPlayOnDisableKeepsItStill)
{
    // The flag is set only after loading, so the automatic play starts in both rounds. After seven
    // frames B is on its way; enabling then either plays the whole sequence to 20 or does nothing.
    for (const bool stayStill : {false, true}) {
        auto* const animation = Load<CommonAnimationNew>(TwoTracks("isAutoPlay: true;"));
        animation->isPlayOnDisable = stayStill;
        Frames(7);
        animation->setEnabled(false);
        const qreal cut = box->x();
        Advance(0.5);
        EXPECT_EQ(box->x(), cut);
        animation->setEnabled(true);
        Advance(0.5);
        EXPECT_EQ(box->x(), stayStill ? cut : 20) << stayStill;
    }
}

TEST_F(Sequencer, WithoutAutoPlayOnlyTheTracksMarkedAutoPlayStart)
{
    Load<CommonAnimationNew>(TwoTracks({}, {}, "autoPlay: true;"));
    // Only B has started, in the frame that loaded the scene: its start key 10 and one step of 2
    // give 12.
    EXPECT_NEAR(box->x(), 12, 0.001);
    Advance(0.2);
    EXPECT_EQ(box->x(), 20);
}

TEST_F(Sequencer, TracksWithoutTwoKeysAndIndexesPastTheListArePassedOver)
{
    auto* const animation = Load<CommonAnimationNew>(
        TwoTracks({}, {}, {}, ", CommonAnimationPoint { pointList: [Qt.vector3d(50, 0, 0)] }"));
    QStringList finishes;
    NameFinishes(animation, finishes);
    int last = 0;
    animation->lastEndAction = [&] { ++last; };
    // The one-key track stands last; backward, it comes first.
    animation->isFoward = false;
    // Backward turns the order of the tracks, not the tracks themselves: A, now the last, still
    // runs from 0 to 10, and the item rests there.
    animation->PlayAll();
    Advance(0.5);
    EXPECT_EQ(finishes, (QStringList{"B", "A"}));
    EXPECT_EQ(last, 1);

    animation->PlayPoint(2);
    animation->PlayPoint(3);
    Advance(0.2);
    EXPECT_EQ(box->x(), 10);
    EXPECT_EQ(animation->CurrentPlayingCount(), 0);

    // A loop with nothing that can play starts nothing.
    animation->pointAnimationList[0]->pointList.removeLast();
    animation->pointAnimationList[1]->pointList.removeLast();
    animation->isLoop = true;
    animation->PlayAll();
    Advance(0.2);
    EXPECT_EQ(animation->CurrentPlayingCount(), 0);
}

TEST_F(Sequencer, CreatedTracksReplaceTheOneAtTheirIndexOrComeLast)
{
    auto* const animation = Load<CommonAnimationNew>("CommonAnimationNew {}");
    // An index of -1 or one past the end adds the track at the end, while 0 hits the first and
    // puts the new one in its place. Creating a track also switches its kind on.
    CommonAnimationPoint* const first =
        animation->CreatePointAnimation({}, CommonAnimationPoint::TransformSelf, true, -1);
    EXPECT_TRUE(animation->point);
    EXPECT_EQ(first->pointList, QList{QVector3D()});
    CommonAnimationPoint* const second =
        animation->CreatePointAnimation({}, CommonAnimationPoint::TransformSelf, true, 5);
    CommonAnimationPoint* const replaced =
        animation->CreatePointAnimation({}, CommonAnimationPoint::TransformSelf, true, 0);
    EXPECT_EQ(animation->pointAnimationList, (QList{replaced, second}));
    CommonAnimationScale* const grow = animation->CreateScaleAnimation({1, 1, 1}, false, -3);
    EXPECT_EQ(animation->scaleAnimationList, QList{grow});
    // A created track holds just the key it was given, and one key does not play; this second one
    // makes it playable.
    grow->scaleList << QVector3D(2, 2, 1);
    // Backward, the last key is the start.
    animation->PlayScale(0);
    EXPECT_EQ(box->scale(), 2);
    Advance(1.1);
    EXPECT_EQ(box->scale(), 1);
}

TEST_F(Sequencer, WithoutATimeEachFrameMovesOneWholeSegment)
{
    auto* const animation = Load<CommonAnimationNew>(
        "CommonAnimationNew { size: true; sizeAnimationList: [ CommonAnimationSize { playTime: 0;"
        " sizeList: [Qt.vector2d(10, 10), Qt.vector2d(40, 10), Qt.vector2d(40, 70)] } ] }");
    animation->PlayAll();
    Frames();
    EXPECT_EQ(box->size(), QSizeF(40, 10));
    Frames();
    EXPECT_EQ(box->size(), QSizeF(40, 70));
}

TEST_F(Sequencer, APauseHoldsAndBackInitAndDisappearingCloseTheSequence)
{
    auto* const animation = Load<CommonAnimationNew>(
        TwoTracks("isBackInit: true; isDisappear: true; disType: CommonAnimationNew.Disable;"));
    animation->PlayAll();
    Frames(2);
    animation->Pause();
    Advance(1);
    EXPECT_NEAR(box->x(), 4, 0.01);
    animation->Continue();
    // Three steps of A and five of B remain, 0.16 s in all, so 0.4 s leaves room for them.
    Advance(0.4);
    // The sequence ended on B's last key, went back to A's first and hid the item.
    EXPECT_EQ(box->x(), 0);
    EXPECT_FALSE(box->isVisible());
}

} // namespace
