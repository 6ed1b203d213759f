/*
 * Checks what mystery boxes hold and how rewards wait for their payout. The box tests bring the
 * player's profile into the state that a roll depends on, then roll through MysteryBox and compare
 * the prizes with its loot table or with fixed values. The queue tests add rewards through
 * RewardManager, which keeps them in the player's pending list, and restart to see what was saved.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <map>
#include <set>

#include "profile/PlayerInfo.h"
#include "runui/rewards/MysteryBox.h"
#include "runui/rewards/RewardManager.h"
#include "support/profile/ProfileTest.h"

namespace dashmere {
namespace {

using ::testing::ElementsAre;
using ::testing::SizeIs;
using Origin = CelebrationRewardOrigin;
using Type = CelebrationRewardType;
using Runner = Characters::CharacterType;

class RewardsTest : public ProfileTest {
protected:
    static std::vector<Origin> PendingOrigins() {
        std::vector<Origin> origins;
        for (const CelebrationReward& reward : player().pendingRewards()) origins.push_back(reward.origin);
        return origins;
    }

    // Puts the player past the fixed first prizes, so that rolls draw from the loot table. The
    // fixed prizes are four for the normal box and a key for the super box.
    static void SkipFirstBoxes() {
        player().SetAmountOfMysteryBoxesOpened(4);
        player().SetHasReceivedFirstMBKey(true);
        player().SetHasReceivedFirstSMBKey(true);
    }
};

TEST_F(RewardsTest, TheFirstBoxesHoldFixedPrizes) {
    const CelebrationReward key{.rewardType = Type::keys, .amount = 1};
    for (const CelebrationReward& prize :
         {{.rewardType = Type::coins, .amount = 1000},
          {.rewardType = Type::token, .amount = 1, .characterType = Runner::runner01},
          {.rewardType = Type::powerup, .amount = 3, .powerupType = PowerupType::hoverboard},
          key}) {
        // A roll also counts the box as opened, which is why the same call gives the next prize in
        // the series.
        EXPECT_EQ(MysteryBox::Roll(MysteryBox::Type::Normal), prize);
    }
    EXPECT_EQ(MysteryBox::Roll(MysteryBox::Type::Super), key);
    // The super box with the first key is left out of the count; the one after it is the first to
    // be counted.
    EXPECT_EQ(player().amountOfSuperMysteryBoxesOpened(), 0);
    MysteryBox::Roll(MysteryBox::Type::Super);
    EXPECT_EQ(player().amountOfSuperMysteryBoxesOpened(), 1);
}

TEST_F(RewardsTest, EachRowComesUpAsOftenAsItsWeightInPercentSays) {
    constexpr int ROLLS = 100'000;
    for (const auto box : {MysteryBox::Type::Normal, MysteryBox::Type::Super}) {
        std::map<const MysteryBox::LootTableEntry*, int> hits;
        // MakeRoll returns a reference to a row of the table, so the row's address can serve as
        // the key. The lookup below needs LootTable to hand out those same rows.
        for (int roll = 0; roll < ROLLS; ++roll) ++hits[&MysteryBox::MakeRoll(box)];
        float sum = 0;
        for (const auto& row : MysteryBox::LootTable(box)) {
            const double expected = row.weight / 100 * ROLLS;
            // The margin is about four standard deviations. A weight of 1 percent gives 1,000
            // expected hits, and 126 more or fewer are accepted.
            EXPECT_NEAR(hits[&row], expected, 4 * std::sqrt(expected));
            sum += row.weight;
        }
        EXPECT_NEAR(sum, 100, 0.001);
    }
}

TEST_F(RewardsTest, ABoxNeverHoldsWhatThePlayerHasNoUseFor) {
    SkipFirstBoxes();
    for (const auto trophy : MysteryBox::GetAvailableTrophyList()) player().UnlockTrophy(trophy);
    for (const Runner runner : {Runner::runner01, Runner::runner02, Runner::runner04})
        player().CollectToken(runner, 10'000);
    for (int roll = 0; roll < 500; ++roll) {
        const CelebrationReward prize = MysteryBox::Roll(MysteryBox::Type::Normal);
        ASSERT_NE(prize.rewardType, Type::trophy);
        // The other three runners have their tokens, so a token prize can only be for runner03.
        ASSERT_TRUE(prize.rewardType != Type::token || prize.characterType == Runner::runner03);
    }
    player().CollectToken(Runner::runner03, 10'000);
    for (int roll = 0; roll < 50; ++roll) ASSERT_NE(MysteryBox::Roll(MysteryBox::Type::Super).rewardType, Type::token);
}

TEST_F(RewardsTest, TheJackpotEventRaisesOnlyTheTopPrize) {
    SkipFirstBoxes();
    // The event's window is wide enough to hold the current time. A jackpot of -5 is not accepted,
    // so the normal box keeps its 900,000.
    SetOnlineSettings({{"event_start", "1"},
                       {"event_end", "4000000000"},
                       {"event_type", "BiggerJackpot"},
                       {"event_jackpot_mysterybox_value", "-5"},
                       {"event_jackpot_supermysterybox_value", "777777"}});
    std::set<int> largest;
    for (int roll = 0; roll < 8000; ++roll) {
        if (const int amount = MysteryBox::Roll(MysteryBox::Type::Super).amount; amount > 8000) largest.insert(amount);
    }
    // The set is sorted and holds the amounts above 8,000. The 50,000 prize is unchanged, and only
    // the one above it takes the event's value.
    EXPECT_THAT(largest, ElementsAre(50'000, 777'777));
    EXPECT_EQ(MysteryBox::GetMegaJackpotAmount(MysteryBox::Type::Normal), 900'000);
}

TEST_F(RewardsTest, TheQueueIsSavedAtOnceWithTheHighScoreLastAndNothingTwice) {
    RewardManager::AddRewardToUnlock({.origin = Origin::NewHighScore, .rewardType = Type::highscore});
    // The box is added after the high score but goes in front of it.
    RewardManager::AddRewardToUnlock(Origin::MysteryBox);
    // The front is now the mystery box just added, so this is a duplicate and is dropped.
    RewardManager::AddRewardToUnlock(player().pendingRewards().front());
    // Neither form of a BoardUnlock reward enters the queue.
    RewardManager::AddRewardToUnlock(Origin::BoardUnlock);
    RewardManager::AddRewardToUnlock({.origin = Origin::BoardUnlock});
    EXPECT_THAT(PendingOrigins(), ElementsAre(Origin::MysteryBox, Origin::NewHighScore));
    EXPECT_THAT(TakeWarnings(), SizeIs(::testing::Ge(2)));

    Restart();
    EXPECT_EQ(RewardManager::rewardsToUnlockCount(), 2);
}

TEST_F(RewardsTest, ADamagedRecordSwallowsNoNewReward) {
    // An empty reward has the origin Notset. It must neither pass for a duplicate of the new
    // reward nor keep it out.
    player().AddPendingReward({});
    RewardManager::AddRewardToUnlock(Origin::MysteryBox);
    EXPECT_THAT(PendingOrigins(), ElementsAre(Origin::Notset, Origin::MysteryBox));
}

TEST_F(RewardsTest, TheSilentPayoutLeavesTheBoxes) {
    const int keys = player().amountOfKeys();
    player().AddPendingReward({});
    RewardManager::AddRewardToUnlock({.origin = Origin::WeeklyChallengeNormal, .rewardType = Type::keys, .amount = 2});
    RewardManager::AddRewardToUnlock(Origin::WeeklyChallengeMysteryBox);
    RewardManager::PayoutNonMysteryBoxRewards();

    Restart();
    // The payout removes the keys and the empty record, which pays nothing. Reading after the
    // restart shows that both the shorter queue and the two keys were saved.
    EXPECT_THAT(PendingOrigins(), ElementsAre(Origin::WeeklyChallengeMysteryBox));
    EXPECT_EQ(player().amountOfKeys(), keys + 2);
    EXPECT_EQ(player().amountOfCoins(), 0);
}

}  // namespace
}  // namespace dashmere
