/*
 * Checks that scene points and game units convert both ways, and that seeded random draws can be
 * repeated. The first test measures from the stage's own origin and scale, so its figures hold for
 * whatever size the window has. The second test uses the generator alone and needs no stage.
 */
#include "games/kit/GameWorld.h"
#include "platform/engine/Random.h"
#include "platform/engine/Screen.h"
#include "tests/support/SteppedGames.h"

#include <QQuickItem>

namespace {

class GameWorldTest : public SteppedGames {};

} // namespace

TEST_F(GameWorldTest, AUnitIsEightStagePixelsAndYCountsUpward)
{
    Screen::Instance().setReferenceResolution({1920, 1080});
    QQuickItem plane(Screen::Instance().Stage());
    plane.setSize({1920, 1080});
    const qreal scale = Screen::Instance().Stage()->scale();
    const QPointF stageOrigin = Screen::Instance().Stage()->mapToScene({0, 0});

    // The stage pixel (80, 1080 - 160), 80 across and 160 up from the lower left corner.
    const QPointF screen = stageOrigin + QPointF(80, 1080 - 160) * scale;
    const QPointF world = GameWorld::ScreenToWorld(plane, screen);
    EXPECT_NEAR(world.x(), 10, 1e-6);
    EXPECT_NEAR(world.y(), 20, 1e-6);
    const QPointF back = GameWorld::WorldToScreen(plane, world);
    EXPECT_NEAR(back.x(), screen.x(), 1e-6);
    EXPECT_NEAR(back.y(), screen.y(), 1e-6);

    // A radius of 10 units is 80 stage pixels, whatever the window's size.
    EXPECT_TRUE(GameWorld::Touches(plane, stageOrigin + QPointF(80 + 80, 1080 - 160) * scale, world, 10));
    // The two checks bracket the edge: 80 pixels are exactly 10 units and still touch, while 81
    // pixels are 10.125 units and do not.
    EXPECT_FALSE(GameWorld::Touches(plane, stageOrigin + QPointF(80 + 81, 1080 - 160) * scale, world, 10));
}

TEST(GameRandom, ASeedPlaysTheSameDrawsAgainAndRangesKeepTheirEnds)
{
    Random::Seed(7);
    std::vector<int> first;
    for (int i = 0; i < 50; ++i)
        first.push_back(Random::Range(0, 3));
    Random::Seed(7);
    std::vector<int> again;
    for (int i = 0; i < 50; ++i)
        again.push_back(Random::Range(0, 3));
    EXPECT_EQ(first, again);
    EXPECT_TRUE(std::ranges::all_of(first, [](int draw) { return draw >= 0 && draw < 3; }));
    // Fifty draws from three values miss one of them with a chance of about one in a billion, and
    // the fixed seed gives the same outcome on every run.
    EXPECT_TRUE(std::ranges::find(first, 2) != first.end()) << "the top of the range is drawn";
    EXPECT_EQ(Random::Range(4, 4), 4) << "an empty range gives its start";
    for (int i = 0; i < 50; ++i) {
        const float draw = Random::Range(1.5f, 2.5f);
        // The float range may return its upper end, unlike the whole-number range above, which
        // stops at 2 for an end of 3.
        EXPECT_TRUE(draw >= 1.5f && draw <= 2.5f);
    }
}
