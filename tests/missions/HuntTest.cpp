/*
 * Checks the weekly hunt's calendar, its counting and its stored form, and the unlocking of the
 * egg board. The managers are called statically and take their state from the clock and the
 * player's profile, so a test sets those two first and uses Restart to see what survives saving.
 */
#include "missions/hunt/EggHuntManager.h"
#include "missions/hunt/WeeklyHuntManager.h"
#include "support/common/RecordedAnalytics.h"
#include "support/profile/ProfileTest.h"

namespace dashmere {
namespace {

using engine::DateTime;
using Hunt = WeeklyHuntManager;
using Period = Hunt::PrizePeriodId;

class HuntTest : public ProfileTest {
protected:
    void GoTo(DateTime localTime) { clock().SetUtcNow(localTime); }

    static int Collected(Period period) { return Hunt::GetPrizeDataForPeriod(period).itemsCollected; }

    static void PickUp(int items) {
        for (int item = 0; item < items; ++item) Hunt::ItemPickedUp();
    }
};

TEST_F(HuntTest, PeriodsFollowTheCalendar) {
    // A period includes its last moment: midnight on 13 March still belongs to the first, and one
    // second later the second begins.
    const std::pair<DateTime, Period> cases[] = {
        {DateTime(2014, 1, 31, 23, 59, 59), Period::None},
        {DateTime(2014, 2, 1), Period::PeriodOne},
        {DateTime(2014, 3, 13), Period::PeriodOne},
        {DateTime(2014, 3, 13, 0, 0, 1), Period::PeriodTwo},
        {DateTime(2014, 3, 27), Period::PeriodThree},
        {DateTime(2014, 3, 28), Period::None},
        {DateTime(2015, 1, 23), Period::None},
    };
    for (const auto& [time, period] : cases) {
        GoTo(time);
        EXPECT_EQ(Hunt::GetActivePeriode(), period) << time.ToString();
        EXPECT_EQ(Hunt::IsHuntStillActive(), period != Period::None) << time.ToString();
    }
}

TEST_F(HuntTest, APeriodIsWonOnceAndAcrossARestart) {
    GoTo(DateTime(2014, 3, 21));
    PickUp(39);
    // Must come before the restart, or the 39 items would be lost with the old session.
    player().SaveIfDirty();
    Restart();
    const RecordedAnalytics& analytics = RecordedAnalytics::Provide();
    EXPECT_TRUE(Hunt::IsAnyPeriodActive());

    // The first item reaches the goal of 40 and closes the period, so the other is not counted and
    // the event is sent once. The stored text is the season's start followed by a count for each
    // period, here 40 in third place.
    PickUp(2);
    EXPECT_FALSE(Hunt::IsAnyPeriodActive());
    EXPECT_EQ(player().weeklyChallangeData(), "2014-02-01 00:00:00,0,0,40,0");
    EXPECT_THAT(analytics.events, testing::ElementsAre("Weekly Challenge Completed [Id=1-2-2014:3]"));

    const CelebrationReward prize = Hunt::GetRewardForPeriod(Period::PeriodThree).value();
    EXPECT_EQ(prize.powerupType, PowerupType::headstart2000);
    EXPECT_EQ(prize.amount, 18);
}

TEST_F(HuntTest, OnlyThisSeasonsSoundCountsAreReadBack) {
    // The second count is the one read. A count of 70 is cut to 10 and a negative one raised to 0.
    // A missing count, another season's date or an unreadable date gives 0.
    const std::pair<const char*, int> cases[] = {
        {"2014-02-01 00:00:00,1,7,3,0", 7}, {"2014-02-01 00:00:00,1,70", 10},   {"2014-02-01 00:00:00,1,-2", 0},
        {"2014-02-01 00:00:00", 0},         {"2013-12-01 00:00:00,1,7,3,0", 0}, {"soon,1,7,3,0", 0},
    };
    for (const auto& [stored, count] : cases) {
        player().SetWeeklyChallangeData(stored);
        player().Save();
        Restart();
        EXPECT_EQ(Collected(Period::PeriodTwo), count) << stored;
    }
}

TEST_F(HuntTest, TheLastEggUnlocksTheEggBoard) {
    // One egg short, so the first attempt fails. Picking up the last egg unlocks the board by
    // itself, and a further attempt returns false because the board is already owned.
    player().SetAmountOfSeasonalEggs(EggHuntManager::GetMaximumNumberOfEggs() - 1);
    EXPECT_FALSE(EggHuntManager::TryToUnlockEggBoard());
    EggHuntManager::EggPickedUp();
    EXPECT_TRUE(player().isHoverboardUnlocked(EggHuntManager::HOVERBOARDTYPE));
    EXPECT_FALSE(EggHuntManager::TryToUnlockEggBoard());
}

}  // namespace

}  // namespace dashmere
