#pragma once

#include "engine/base/Enum.h"

namespace dashmere {

// The kinds of mission and achievement. Several may count the same `MissionTarget`.
// clang-format off
ENGINE_ENUM(MissionType,
    none, EarnCoin, EarnCoinSingleRun, SpendCoin, Score, JumpTrain, JumpTrainSingleRun, Jump, JumpSingleRun, Roll,
    RollSingleRun, RollLeft, RollCenter, RollRight, RollUnderBarriers, JumpBarriers, DieToTrain, Jetpack,
    JetpackSingleRun, SuperSneakers, SuperSneakersSingleRun, Letters, Magnets, MagnetsSingleRun, MysteryBoxes,
    BeatFriends, BeatFriendsSingleRun, DailyQuests, Tokens, DodgeBarriers, CrashBarriers, CrashBarriersSingleRun,
    CrashTrains, BumpTrainSingleRun, Powerups, Headstart, CoinsWithMagnet, BuyMysterybox, CollectCoinPouch, TimeDeath,
    BumpTrain, BumpBush, BumpLightSignal, BumpBarrier, ScoreSingleRun, HoverBoard, HoverBoardExpire,
    NoCoinsWithoutScore, DoubleMultiplierSingleRun, ReachMissionSet, GuardJump, HaveUpgrades, HaveHeadStartLarge,
    HaveTrophiesFirstAchievements, HaveRunner07, HaveRunner08, HaveRunner09, HaveRunner05, HaveRunner06, PokeFriend,
    HaveRunner10, HaveRunner11, HaveRunner12, HaveRunner13, HaveRunner14, HaveRunner04, DodgeBarriersSingleRun,
    HoverBoardExpireSingleRun, BumpBarrierSingleRun, BumpLightSignalSingleRun, FacebookLoggedIn, MysteryBoxGrandPrize,
    MissionSetSingleRun, ActivePowerups, LandOnTrainInRow, StayInOneLane, DailyQuestInRow, NoJumpsWithoutScore,
    NoRollsWithoutScore, NoPowerUpsWithoutScore, OneOfEachPowerup, ScoreBooster, BeatOwnHighscore,
    GetExactlyAmountOfCoins, CoinsWithJetpack, ScoreWithScorebooster, EarnCoinWithoutTouchingGround, SkipMission,
    PickupKeysSingleRun, PickupKeys, SpendKeys, CollectCoinsLeftLane, CollectCoinsCenterLane, CollectCoinsRightLane,
    PickUpPowerJumpers, PickUpPowerJumpersSingleRun, CollectCoinsWithPowerJumper, WinDuels, WinDuelsInARow,
    DuelFriends);
// clang-format on

}  // namespace dashmere
