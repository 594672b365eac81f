/*
 * Checks the event arguments that carry poses and requests: their ids, what Create derives from
 * its input, and that pooled instances come back cleared. Handles return an argument to the
 * reference pool when they are reset, so a later Acquire can hand out the same object.
 */
#include "motion/capture/PoseEvents.h"
#include "motion/model/EngineDefine.h"
#include "shell/events/SharedEvents.h"
#include "tests/support/Testing.h"

#include <set>

namespace {

using namespace Korvato;

KeyPoints Standing()
{
    return KeyPoints(KeyPointIndex::Count, KeyPoint{{0.5f, 0.4f, 0}, 0.9f});
}

TEST(Events, EachClassHasItsOwnId)
{
    // A set drops duplicates, so two classes sharing an id would make it smaller than 6.
    const std::set ids{OnCatchPoseEvent::EventId,
                       CatchPoseEvent::EventId,
                       OnCollectEvent::EventId,
                       WebRequestFailEvent::EventId,
                       PayVerifyStatusCompleteEvent::EventId,
                       UIButtonClickEvent::EventId};
    EXPECT_EQ(ids.size(), 6);
    EXPECT_EQ(OnCatchPoseEvent::Create(PhotoSSIPtr(), "00:00:00:000")->Id(), OnCatchPoseEvent::EventId);
}

TEST(Events, APoseEventMakesThePoseFromItsPointsAndKeepsTheStampWithoutAPerson)
{
    const auto pose = std::make_shared<const PoseTrackingValue>();
    auto seen = OnCatchPoseEvent::Create(Standing(), "00:00:01:200", pose);
    ASSERT_TRUE(seen->PhotoSSI);
    EXPECT_EQ(seen->PhotoSSI->strmp, "00:00:01:200");
    EXPECT_EQ(seen->PhotoSSI->keypoints.size(), 20);
    EXPECT_EQ(seen->PhotoSSI->angle.size(), 10);
    // All the points lie in one place, so their centre has the same x of 0.5.
    EXPECT_NEAR(seen->PhotoSSI->gravity.x(), 0.5f, 1e-6);
    EXPECT_EQ(seen->PoseValue, pose);

    const auto nobody = OnCatchPoseEvent::Create(KeyPoints(), "00:00:01:300");
    EXPECT_FALSE(nobody->PhotoSSI);
    EXPECT_EQ(nobody->stamp, "00:00:01:300");
    EXPECT_FALSE(nobody->PoseValue);
}

TEST(Events, AReusedArgumentKeepsNothingOfItsLastUse)
{
    auto first = OnCatchPoseEvent::Create(Standing(), "00:00:02:000", std::make_shared<const PoseTrackingValue>());
    // Kept only to compare addresses: the same instance must come back, or the empty fields below
    // would prove nothing about clearing.
    const OnCatchPoseEvent* const instance = first.get();
    first.reset();
    const auto second = ReferencePool::Acquire<OnCatchPoseEvent>();
    EXPECT_EQ(second.get(), instance);
    EXPECT_FALSE(second->PhotoSSI);
    EXPECT_TRUE(second->stamp.isNull());
    EXPECT_FALSE(second->PoseValue);

    auto request = CatchPoseEvent::Create(1.25f);
    // 1.25 s is 12.5 steps of 100 ms; the half goes up to 13, which gives 1.3 s.
    EXPECT_EQ(request->Stamp, "00:00:01:300") << "a request by seconds is rounded to the nearest 100 ms";
    request.reset();
    EXPECT_TRUE(ReferencePool::Acquire<CatchPoseEvent>()->Stamp.isNull());
}

} // namespace
