#pragma once

#include "engine/base/Enum.h"

namespace dashmere {

// The things that a player does which missions and achievements count.
// clang-format off
ENGINE_ENUM(MissionTarget,
    none, EarnCoin, SpendCoin, Score, JumpTrain, Jump, Roll, RollLeft, RollCenter, RollRight, RollUnderBarriers,
    JumpBarriers, DieToTrain, Jetpack, SuperSneakers, Letters, Magnets, MysteryBoxes, BeatFriends, DailyQuests, Tokens,
    DodgeBarriers, CrashBarriers, CrashTrains, Powerups, Headstart, CoinsWithMagnet, BuyMysterybox, CollectCoinPouch,
    TimeDeath, BumpTrain, BumpBush, BumpLightSignal, BumpBarrier, HoverBoard, HoverBoardExpire, NoCoinsWithoutScore,
    HaveTrophiesFirstAchievements, DoubleMultiplier, ReachMissionSet, GuardJump, HaveUpgrades, HaveHeadStartLarge,
    HaveRunner07, HaveRunner08, HaveRunner09, HaveRunner05, HaveRunner06, PokeFriend, HaveRunner10, HaveRunner11,
    HaveRunner12, HaveRunner13, HaveRunner14, HaveRunner04, FacebookLoggedIn, MysteryBoxGrandPrize, MissionSetSingleRun,
    MissionSet, ActivePowerups, LandOnTrainInRow, StayInOneLane, DailyQuestInRow, NoJumpsWithoutScore,
    NoRollsWithoutScore, NoPowerUpsWithoutScore, OneOfEachPowerup, ScoreBooster, BeatOwnHighscore, SkipMission,
    PickupKeys, SpendKeys, CoinsWithJetpack, ScoreWithScorebooster, EarnCoinWithoutTouchingGround, CollectCoinsLeftLane,
    CollectCoinsCenterLane, CollectCoinsRightLane, GetExactlyAmountOfCoins, PickUpPowerJumpers,
    PickUpPowerJumpersSingleRun, CollectCoinsWithPowerJumper, WinDuels, DuelFriends, WinDuelsInARow);
// clang-format on

}  // namespace dashmere
