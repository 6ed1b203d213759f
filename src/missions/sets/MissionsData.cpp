/*
 * Holds the missions of each set and the tables that carry a saved position over to changed sets.
 * A profile stores only an index and the progress of each slot, so the position of a row matters
 * as much as its content. The manager counts both lists as one: the 29 storyline sets are 0 to 28,
 * and the 44 repeatable ones follow as 29 to 72. A row with fewer than three missions still
 * compiles, but leaves a mission of kind none with a goal of 0, which counts as complete from the
 * start.
 */
#include "missions/sets/MissionsData.h"

namespace dashmere {

using enum MissionType;

// clang-format off
const std::vector<MissionSet> MissionsData::storylineMissions = {
    {{{EarnCoin, 500}, {ScoreSingleRun, 1000}, {Powerups, 2}}},
    {{{EarnCoinSingleRun, 200}, {Jump, 20}, {SuperSneakers, 2}}},
    {{{Tokens, 2}, {Roll, 30}, {SpendCoin, 2000}}},
    {{{DailyQuests, 1}, {DodgeBarriers, 20}, {ScoreSingleRun, 6000}}},
    {{{EarnCoin, 2500}, {JumpSingleRun, 30}, {BuyMysterybox, 1}}},
    {{{HoverBoard, 1}, {Magnets, 5}, {BeatOwnHighscore, 1}}},
    {{{Jetpack, 2}, {BeatFriends, 1}, {Headstart, 1}}},
    {{{BumpTrainSingleRun, 3}, {CoinsWithMagnet, 40}, {TimeDeath, 10}}},
    {{{HoverBoardExpire, 1}, {MysteryBoxes, 2}, {RollSingleRun, 30}}},
    {{{ScoreSingleRun, 20000}, {Powerups, 12}, {JumpTrain, 2}}},
    {{{NoCoinsWithoutScore, 4000}, {RollCenter, 50}, {EarnCoin, 5000}}},
    {{{DailyQuests, 2}, {DodgeBarriers, 40}, {SuperSneakers, 5}}},
    {{{ScoreBooster, 4}, {CoinsWithMagnet, 160}, {MagnetsSingleRun, 2}}},
    {{{PickUpPowerJumpers, 4}, {RollSingleRun, 40}, {EarnCoinSingleRun, 400}}},
    {{{Score, 100000}, {Jetpack, 5}, {BumpLightSignal, 12}}},
    {{{DailyQuests, 3}, {SuperSneakersSingleRun, 3}, {JumpTrain, 4}}},
    {{{ScoreSingleRun, 50000}, {SpendCoin, 4000}, {Magnets, 15}}},
    {{{JetpackSingleRun, 2}, {BumpTrainSingleRun, 6}, {HoverBoardExpire, 3}}},
    {{{PickupKeys, 3}, {MagnetsSingleRun, 3}, {Tokens, 5}}},
    {{{Score, 250000}, {JumpSingleRun, 40}, {PickUpPowerJumpersSingleRun, 4}}},
    {{{BumpBarrier, 15}, {BuyMysterybox, 3}, {CoinsWithMagnet, 240}}},
    {{{DodgeBarriers, 80}, {SpendCoin, 8000}, {SuperSneakersSingleRun, 4}}},
    {{{PokeFriend, 1}, {JumpTrain, 10}, {Jetpack, 15}}},
    {{{CollectCoinsWithPowerJumper, 500}, {RollCenter, 200}, {DailyQuests, 4}}},
    {{{EarnCoin, 15000}, {ScoreSingleRun, 120000}, {JumpTrainSingleRun, 3}}},
    {{{RollSingleRun, 50}, {Score, 500000}, {NoCoinsWithoutScore, 12000}}},
    {{{Tokens, 10}, {BuyMysterybox, 6}, {BumpLightSignal, 20}}},
    {{{JumpSingleRun, 50}, {HoverBoard, 12}, {HoverBoardExpire, 4}}},
    {{{EarnCoinSingleRun, 750}, {BumpBarrier, 25}, {ScoreSingleRun, 250000}}},
};

// The first row is set 29 for the manager, so set 30 is the one that begins with ActivePowerups,
// and after set 72 play returns to set 29. A longer or shorter storyline would shift all these
// numbers. Each kind needs a row in missionTemplates, and a gap shows only when the set is loaded.
// The size of a goal is no measure across kinds: TimeDeath is harder at 5 than at 10, and
// OneOfEachPowerup stands at 4 to match the four pickups that MissionList::oneOfEach counts.
const std::vector<MissionSet> MissionsData::repeatableMissions = {
    {{{JumpTrainSingleRun, 4}, {JetpackSingleRun, 3}, {CoinsWithMagnet, 1200}}},
    {{{ActivePowerups, 3}, {ScoreBooster, 5}, {CollectCoinsLeftLane, 1500}}},
    {{{DodgeBarriersSingleRun, 30}, {MagnetsSingleRun, 5}, {Headstart, 10}}},
    {{{TimeDeath, 5}, {SpendKeys, 4}, {RollLeft, 400}}},
    {{{OneOfEachPowerup, 4}, {EarnCoinWithoutTouchingGround, 100}, {CollectCoinsRightLane, 1500}}},
    {{{HoverBoardExpireSingleRun, 4}, {DoubleMultiplierSingleRun, 4}, {DailyQuestInRow, 3}}},
    {{{GetExactlyAmountOfCoins, 300}, {SkipMission, 1}, {ScoreWithScorebooster, 2000000}}},
    {{{BumpBush, 5}, {MysteryBoxes, 10}, {Roll, 300}}},
    {{{GetExactlyAmountOfCoins, 512}, {PickUpPowerJumpersSingleRun, 15}, {PickupKeysSingleRun, 3}}},
    {{{StayInOneLane, 30}, {Jetpack, 20}, {CoinsWithJetpack, 2000}}},
    {{{JumpSingleRun, 70}, {SuperSneakersSingleRun, 5}, {NoPowerUpsWithoutScore, 120000}}},
    {{{MagnetsSingleRun, 5}, {RollSingleRun, 100}, {PickupKeys, 5}}},
    {{{StayInOneLane, 20}, {BumpTrainSingleRun, 12}, {SpendCoin, 9000}}},
    {{{ScoreSingleRun, 300000}, {NoJumpsWithoutScore, 25000}, {Score, 5000000}}},
    {{{BumpBarrier, 40}, {BumpBarrierSingleRun, 4}, {Jump, 300}}},
    {{{GetExactlyAmountOfCoins, 200}, {CollectCoinsCenterLane, 1500}, {NoPowerUpsWithoutScore, 120000}}},
    {{{EarnCoinSingleRun, 800}, {OneOfEachPowerup, 4}, {Letters, 12}}},
    {{{JumpTrain, 50}, {NoCoinsWithoutScore, 10000}, {CollectCoinsWithPowerJumper, 1000}}},
    {{{RollSingleRun, 70}, {BuyMysterybox, 10}, {EarnCoin, 20000}}},
    {{{LandOnTrainInRow, 10}, {NoRollsWithoutScore, 25000}, {DodgeBarriers, 150}}},
    {{{SpendKeys, 5}, {Magnets, 20}, {PickupKeys, 10}}},
    {{{HoverBoard, 20}, {HoverBoardExpire, 8}, {Powerups, 50}}},
    {{{BumpLightSignalSingleRun, 5}, {RollCenter, 200}, {BumpLightSignal, 40}}},
    {{{OneOfEachPowerup, 4}, {DoubleMultiplierSingleRun, 5}, {NoPowerUpsWithoutScore, 140000}}},
    {{{Headstart, 5}, {BumpBarrierSingleRun, 8}, {EarnCoinWithoutTouchingGround, 200}}},
    {{{Jetpack, 12}, {JetpackSingleRun, 4}, {Headstart, 12}}},
    {{{BumpTrainSingleRun, 18}, {CollectCoinsWithPowerJumper, 2000}, {ActivePowerups, 4}}},
    {{{EarnCoinSingleRun, 1000}, {CoinsWithMagnet, 1500}, {EarnCoin, 20000}}},
    {{{Jump, 400}, {SuperSneakers, 20}, {NoJumpsWithoutScore, 70000}}},
    {{{HoverBoardExpireSingleRun, 5}, {BuyMysterybox, 10}, {SpendCoin, 12000}}},
    {{{ScoreBooster, 5}, {RollCenter, 100}, {Score, 3000000}}},
    {{{StayInOneLane, 30}, {MagnetsSingleRun, 5}, {Magnets, 20}}},
    {{{DoubleMultiplierSingleRun, 6}, {LandOnTrainInRow, 12}, {BeatOwnHighscore, 1}}},
    {{{NoJumpsWithoutScore, 30000}, {NoRollsWithoutScore, 30000}, {NoPowerUpsWithoutScore, 160000}}},
    {{{MysteryBoxes, 10}, {PickupKeysSingleRun, 2}, {DailyQuests, 3}}},
    {{{RollRight, 100}, {PickUpPowerJumpersSingleRun, 10}, {ScoreWithScorebooster, 1000000}}},
    {{{LandOnTrainInRow, 12}, {HoverBoardExpireSingleRun, 10}, {Powerups, 40}}},
    {{{GetExactlyAmountOfCoins, 200}, {EarnCoinWithoutTouchingGround, 300}, {PokeFriend, 1}}},
    {{{BumpBarrierSingleRun, 6}, {BuyMysterybox, 15}, {Letters, 15}}},
    {{{NoCoinsWithoutScore, 16000}, {NoRollsWithoutScore, 32000}, {CoinsWithMagnet, 4000}}},
    {{{JumpSingleRun, 90}, {DodgeBarriersSingleRun, 40}, {DodgeBarriers, 200}}},
    {{{BumpLightSignalSingleRun, 8}, {MysteryBoxes, 12}, {Roll, 400}}},
    {{{HoverBoard, 30}, {HoverBoardExpireSingleRun, 8}, {CoinsWithJetpack, 3000}}},
    {{{SuperSneakers, 24}, {SuperSneakersSingleRun, 6}, {DailyQuests, 4}}},
};
// clang-format on

const std::vector<MissionReplacement> MissionsData::missionsModificationsForStoryline = {
    {1, 6, 2},
    {1, 13, 0},
    {1, 19, 0},
    {1, 23, 0},
};

// Version 1 adds 20 of the 44 places, and the other 24 hold the sets that were there before, in
// the same order. Places refer to the list with the additions already in it. A player on the
// second of the older sets has index 30: place 2 is index 30, so the player moves to 31, place 4
// is index 32 and lies beyond, and 31 is place 3, where that set now stands. Ascending order
// matters because each place is compared with the index as moved so far. Places 38 to 44 follow
// the last older set, at 37, and move nobody.
const std::map<int, std::vector<int>> MissionsData::missionsInsertedForRepeatable = {
    {1, {2, 4, 5, 7, 10, 12, 16, 21, 25, 29, 31, 33, 35, 38, 39, 40, 41, 42, 43, 44}},
};

}  // namespace dashmere
