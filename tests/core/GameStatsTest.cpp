/*
 * Sets a run's statistics by hand and checks the score and the mission progress that come out. The
 * fixture hands in a recorder of progress, loads the world and clears the statistics; the tests
 * then add metres, pickups or power-ups. The recorder adds up what it is told, so the expected
 * numbers are sums over a whole test, even across a Reset.
 */
#include <climits>

#include "profile/ports/MissionProgress.h"
#include "support/run/WorldTest.h"

namespace dashmere {
namespace {

using Target = MissionTarget;

// Keeps the progress of every target, and loses it when a streak breaks.
class Streaks final : public MissionProgress {
public:
    void PlayerDidThis(Target target, int magnitude) override { progress[target] += magnitude; }
    void RemoveProgressForThis(Target target) override { progress[target] = 0; }
    bool IsMissionTargetActive(Target) const override { return true; }

    std::map<Target, int> progress;
};

class GameStatsTest : public WorldTest {
protected:
    GameStatsTest() {
        Load();
        player().InitCurrentMissionSet(2, 3, true);
        stats().Reset();
    }

    static void Advance(float meters) {
        stats().meters += meters;
        stats().CalculateScore();
    }

    std::map<Target, int>& progress = engine::ProvideNew<MissionProgress, Streaks>().progress;
};

TEST_F(GameStatsTest, MetresAndPickupsScoreByTheMultiplierOfTheMoment) {
    // The multiplier is 3 here, so 4 metres give 12, and a second calculation without new metres
    // adds nothing.
    Advance(4);
    Advance(0);
    EXPECT_EQ(stats().score(), 12);

    stats().SetScoreBoosterActivated(true);
    const int boosted = player().scoreMultiplier();
    ASSERT_GT(boosted, 3);
    Advance(1);
    stats().AddScoreForPickup(PowerupType::letters);
    stats().AddScoreForPickup(PowerupType::saveMeToken);
    // 1 metre and 30 points of pickups, 31 together, count by the boosted multiplier, while the
    // earlier 12 stay as they were.
    EXPECT_EQ(stats().score(), 12 + 31 * boosted);
    EXPECT_EQ(progress[Target::Score], stats().score());
    EXPECT_EQ(progress[Target::ScoreWithScorebooster], boosted);

    EXPECT_EQ(GameStats::CoinToScoreConversion(250), 1500);
    EXPECT_EQ(GameStats::CoinToScoreConversion(INT_MAX), INT_MAX);
}

TEST_F(GameStatsTest, ScoreWithoutSomethingIsBrokenByThatThingAlone) {
    stats().TriggerPowerup(PowerupType::hoverboard);
    Advance(10);
    stats().SetJumps(1);
    stats().SetRolls(0);
    stats().TriggerPowerup(PowerupType::doubleJump);
    Advance(1);
    // The jump wipes out the first 30 points and leaves 1 * 3. Setting the rolls to 0 breaks
    // nothing, so 30 + 3 remain. The double jump keeps the 30 but stops the count, which the
    // hoverboard did not.
    EXPECT_EQ(progress[Target::NoJumpsWithoutScore], 3);
    EXPECT_EQ(progress[Target::NoRollsWithoutScore], 33);
    EXPECT_EQ(progress[Target::NoPowerUpsWithoutScore], 30);

    player().SetHasDoubleCoins(true);
    stats().SetCoins(2);
    EXPECT_EQ(progress[Target::EarnCoin], 2);
    EXPECT_EQ(progress[Target::NoCoinsWithoutScore], 0);
}

TEST_F(GameStatsTest, APowerupHasOneRecordWhichStartsAgainAndRunsOut) {
    const float duration = stats().TriggerPowerup(PowerupType::coinmagnet)->timeLeft;
    stats().UpdatePowerupTimes(duration - 1);
    stats().TriggerPowerup(PowerupType::coinmagnet);
    stats().TriggerPowerup(PowerupType::headstart2000);
    EXPECT_EQ(progress[Target::ActivePowerups], 2);
    EXPECT_EQ(stats().score(), 2 * 30 * 3);

    // The second trigger gave the magnet its full time again, so this leaves it one second, which
    // the next update uses up.
    stats().UpdatePowerupTimes(duration - 1);
    EXPECT_EQ(stats().GetActivePowerups().size(), 1u);
    stats().UpdatePowerupTimes(2);
    EXPECT_TRUE(stats().GetActivePowerups().empty());
}

TEST_F(GameStatsTest, OneOfEachCountsEachKindOnceARun) {
    stats().SetJetpackPickups(1);
    stats().SetJetpackPickups(2);
    stats().SetCoinMagnetsPickups(1);
    EXPECT_EQ(progress[Target::OneOfEachPowerup], 2);

    stats().Reset();
    stats().SetJetpackPickups(1);
    EXPECT_EQ(progress[Target::OneOfEachPowerup], 3);
    // The rise is reported, not the total: 1 and 1 in the first run, then 1 in the second.
    EXPECT_EQ(progress[Target::Jetpack], 3);
}

}  // namespace
}  // namespace dashmere
