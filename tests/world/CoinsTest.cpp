/*
 * Places coins, lines and arcs ahead of a running character and checks how they are shown,
 * collected, valued and given back. Coins come from a shared pool and hang under the placeholder
 * that uses them, so the tests follow single coin objects as they move from one parent to another.
 * A collected coin is hidden but stays with its line until the line is deactivated.
 */
#include "support/run/WorldTest.h"
#include "world/coins/CoinLineManager.h"
#include "world/coins/CoinPool.h"
#include "world/powerups/mystery/DoubleCoins.h"
#include "world/track/TrackObject.h"

namespace dashmere {
namespace {

using engine::Ref;
using CoinsTest = WorldTest;

constexpr const char* SINGLE = "components: {CoinPlaceholder: }";
constexpr const char* LINE = "components: {CoinLine: }";

TEST_F(CoinsTest, ALineIsCollectedOnceAndItsCoinsServeAgain) {
    StartRun();
    const Ref<Object> line = PlaceAhead(LINE, 30);
    EXPECT_EQ(CoinsShown(), 7);
    Run(1.5);
    EXPECT_EQ(stats().coins(), 7);
    EXPECT_EQ(stats().coinsCollectedOnCenterTrack(), 7);
    EXPECT_EQ(CoinsShown(), 0);

    // The reference is taken before the line gives its coins back; the same object must then turn
    // up under the next placeholder.
    const Ref<Object> firstCoin = line->child(0);
    TrackObject::Of(*line).Deactivate();
    const Ref<Object> single = PlaceAhead(SINGLE, 30);
    EXPECT_EQ(firstCoin->parent(), single);
    Run(0.5);
    EXPECT_EQ(stats().coins(), 8);
}

TEST_F(CoinsTest, EachKindOfDoubleCoinsDoublesTheValue) {
    StartRun();
    const auto valueOfACoin = [&] {
        const int before = stats().coins();
        PlaceAhead(SINGLE, 20);
        Run(0.3);
        return stats().coins() - before;
    };
    game().modifiers.Add(DoubleCoins::Instance());
    EXPECT_EQ(valueOfACoin(), 2);
    player().SetHasDoubleCoins(true);
    // The modifier and the profile's own doubling multiply, 2 times 2. Stopping the modifiers
    // removes only the first, which leaves 2.
    EXPECT_EQ(valueOfACoin(), 4);
    game().modifiers.Stop();
    EXPECT_EQ(valueOfACoin(), 2);
}

TEST_F(CoinsTest, ThePoolShrinksToNothingNewestFirst) {
    Load();
    CoinPool& pool = CoinPool::Instance();
    std::vector<Ref<Object>> coins(10);
    for (auto& coin : coins) coin = pool.GetCoin();
    for (const auto& coin : coins) pool.Put(coin);

    Run(5.1);
    // The coins went back in order, so coin 9 is the newest. After 5.1 seconds coin 6 is gone and
    // coin 5 remains, so the pool trims from the newest end.
    EXPECT_TRUE(coins[5]);
    EXPECT_FALSE(coins[6]);
    Run(10.1);
    EXPECT_EQ(pool.object().childCount(), 0);
}

TEST_F(CoinsTest, AHighLineIsHiddenUntilThePogoStickAndClearedByTheJetpack) {
    StartRun();
    const Ref<Object> line = PlaceAhead(LINE, 2000, {0, 80, 0});
    EXPECT_EQ(CoinsShown(), 0);
    CoinLineManager::Instance().ToggleLines(true);
    EXPECT_EQ(CoinsShown(), 7);
    Collect("Jetpack");
    // The coins must leave the line altogether, as hiding them would keep the child count at 7.
    EXPECT_EQ(line->childCount(), 0);
}

TEST_F(CoinsTest, AJumpFromAnArcsStartCollectsAllOfIt) {
    StartRun();
    const Ref<Object> arc = PlaceAhead("components: {CoinJumpCurve: }", 40);
    ASSERT_EQ(arc->childCount(), 7);
    // The jump has to begin where the arc does, or the runner's path wouldn't match the curve of
    // the coins.
    RunUntil([&] { return runner().z >= arc->position().z; });
    runner().Jump();
    Run(1.2);
    EXPECT_EQ(stats().coins(), 7);
}

TEST_F(CoinsTest, ArcsFollowTheSpeedButALoneCoinStays) {
    StartRun();
    const Ref<Object> arc = PlaceAhead("components: {CoinJumpCurve: }", 500);
    // So short a piece of the curve is the case of a single coin, which must not move when the
    // speed changes.
    const Ref<Object> lone = PlaceAhead("components: {CoinJumpCurve: {beginRatio: 0.5, endRatio: 0.55}}", 500);
    const engine::Vec3 lonePosition = lone->child(0).position();

    game().OnSpeedChanged(200);
    // Coin 6 is the last of seven and lies a full jump's length away; coin 3 is the middle one, at
    // the top height of 20.
    EXPECT_NEAR(arc->child(6).localPosition().z, runner().JumpLength(200, 20), 0.01);
    EXPECT_NEAR(arc->child(3).localPosition().y, 20, 0.01);
    EXPECT_EQ(lone->child(0).position(), lonePosition);
}

}  // namespace
}  // namespace dashmere
