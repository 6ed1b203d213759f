/*
 * Builds the table that tells, for each kind of mission, which reported target it counts, by which
 * rule and in which words. The small constexpr functions stand for the rules and build on one
 * another, so a row reads as a rule, a target and a text stem. MissionsManager copies the rows of
 * the current slots and compares their targets with each report, so kinds that share a target,
 * such as Jump and JumpSingleRun, advance together. It looks rows up with at(), which throws for a
 * kind that has none, so a new MissionType needs a row here before a set uses it.
 */
#include "missions/sets/MissionsData.h"

namespace dashmere {
namespace {

using Type = MissionType;
using enum MissionTarget;

// In the template's order. The kinds that only achievements use have none.
using Texts = std::array<StringID, 4>;

// Pastes the stem into four ids: TEXTS(JUMP) starts with MISSION_JUMP_DESCRIPTION and ends with
// MISSION_JUMP_ULTRASHORT_DESCRIPTION_SINGLE. The stem has to follow the spelling in StringID, as
// in BUY_MISTERYBOX or SCOORE_BOOSTER, since an id that does not exist fails to compile. It need
// not match the name of the kind: BumpTrainSingleRun takes its words from CRASH_TRAINS_SINGLERUN.
#define TEXTS(stem)                                                                            \
    Texts {                                                                                    \
        StringID::MISSION_##stem##_DESCRIPTION, StringID::MISSION_##stem##_DESCRIPTION_SINGLE, \
            StringID::MISSION_##stem##_ULTRASHORT_DESCRIPTION,                                 \
            StringID::MISSION_##stem##_ULTRASHORT_DESCRIPTION_SINGLE                           \
    }

// The language files spell one id of each of these differently.
constexpr Texts MAGNETS_TEXTS = {StringID::MISSION_MAGNETS_DESCRIPTION, StringID::MISSION_MGANETS_DESCRIPTION_SINGLE,
                                 StringID::MISSION_MAGNETS_ULTRASHORT_DESCRIPTION,
                                 StringID::MISSION_MAGNETS_ULTRASHORT_DESCRIPTION_SINGLE};
// Only the second id departs from the stem, which is enough to rule out TEXTS for the whole set.
constexpr Texts MAGNETS_SINGLERUN_TEXTS = {StringID::MISSION_MAGNETS_SINGLERUN_DESCRIPTION,
                                           StringID::MISSION_MGANETS_SINGLERUN_DESCRIPTION_SINGLE,
                                           StringID::MISSION_MAGNETS_SINGLERUN_ULTRASHORT_DESCRIPTION,
                                           StringID::MISSION_MAGNETS_SINGLERUN_ULTRASHORT_DESCRIPTION_SINGLE};

// Sets one flag, chosen by a pointer to member, on a copy and returns it. Because the template is
// passed by value, calls can be nested: Unbroken first gets a template with singleRun from OneRun
// and then adds resetDuringRun, which leaves the earlier flag in place.
constexpr MissionTemplate With(bool MissionTemplate::*flag, MissionTemplate kind) {
    kind.*flag = true;
    return kind;
}

// The plain rule, on which the others build: progress adds up over runs and is saved, so a goal of
// 20 jumps can be met with 12 in one run and 8 in the next. The values are assigned by position,
// so their order must match the members of MissionTemplate, and the four flags after the target
// stay false. Without texts the ids are value-initialized to the enum's value 0.
constexpr MissionTemplate Total(MissionTarget target, Texts texts = {}) {
    return {texts[0], texts[1], texts[2], texts[3], target};
}

// Counts within a single run: for a goal of 30, runs of 20 and 10 do not finish it. PlayerDidThis
// passes over such a kind while no run is open. The one call that writes MissionTarget::MissionSet
// in full does so because MissionSet alone is also the name of the array type.
constexpr MissionTemplate OneRun(MissionTarget target, Texts texts = {}) {
    return With(&MissionTemplate::singleRun, Total(target, texts));
}

// A single-run count that has to be reached without a break: with a goal of 4000, a break at 3900
// means starting again from 0. The reset comes through RemoveProgressForThis, which finds its
// slots by target and not by this flag, so each such target needs a caller that reports the break.
constexpr MissionTemplate Unbroken(MissionTarget target, Texts texts) {
    return With(&MissionTemplate::resetDuringRun, OneRun(target, texts));
}

// Turns the goal into a ceiling: TimeDeath with 10 is finished by a report of 8 and not by one of
// 12. A lower goal is therefore the harder one. Advance tests this flag before completeIfEqual, so
// a kind with both would follow this rule.
constexpr MissionTemplate AtMost(MissionTarget target, Texts texts) {
    return With(&MissionTemplate::completeIfLess, OneRun(target, texts));
}

// Compares the magnitude of a single report with the goal and adds nothing up: for 300, a report
// of 300 finishes it, while two of 150, or one of 301, do not. The amount must therefore be
// reported as a whole. It builds on Total and not on OneRun, so a report counts outside a run as
// well.
constexpr MissionTemplate Exactly(MissionTarget target, Texts texts) {
    return With(&MissionTemplate::completeIfEqual, Total(target, texts));
}

}  // namespace

// clang-format off
const std::map<MissionType, MissionTemplate> MissionsData::missionTemplates = {
    {Type::none, Total(none)},
    {Type::EarnCoin, Total(EarnCoin, TEXTS(EARNCOIN))},
    {Type::EarnCoinSingleRun, OneRun(EarnCoin, TEXTS(EARNCOIN_SINGLERUN))},
    {Type::SpendCoin, Total(SpendCoin, TEXTS(SPENDCOIN))},
    {Type::Score, Total(Score, TEXTS(SCORE))},
    {Type::JumpTrain, Total(JumpTrain, TEXTS(JUMPTRAIN))},
    {Type::JumpTrainSingleRun, OneRun(JumpTrain, TEXTS(JUMPTRAIN_SINGLERUN))},
    {Type::Jump, Total(Jump, TEXTS(JUMP))},
    {Type::JumpSingleRun, OneRun(Jump, TEXTS(JUMP_SINGLERUN))},
    {Type::Roll, Total(Roll, TEXTS(ROLL))},
    {Type::RollSingleRun, OneRun(Roll, TEXTS(ROLL_SINGLERUN))},
    {Type::RollLeft, Total(RollLeft, TEXTS(ROLL_LEFT))},
    {Type::RollCenter, Total(RollCenter, TEXTS(ROLL_CENTER))},
    {Type::RollRight, Total(RollRight, TEXTS(ROLL_RIGHT))},
    {Type::RollUnderBarriers, Total(RollUnderBarriers, TEXTS(ROLL_UNDERBARRIERS))},
    {Type::JumpBarriers, Total(JumpBarriers, TEXTS(JUMP_BARRIERS))},
    {Type::DieToTrain, Total(DieToTrain, TEXTS(DIETOTRAIN))},
    {Type::Jetpack, Total(Jetpack, TEXTS(JETPACK))},
    {Type::JetpackSingleRun, OneRun(Jetpack, TEXTS(JETPACK_SINGLERUN))},
    {Type::SuperSneakers, Total(SuperSneakers, TEXTS(SUPERSNEAKERS))},
    {Type::SuperSneakersSingleRun, OneRun(SuperSneakers, TEXTS(SUPERSNEAKERS_SINGLERUN))},
    {Type::Letters, Total(Letters, TEXTS(LETTERS))},
    {Type::Magnets, Total(Magnets, MAGNETS_TEXTS)},
    {Type::MagnetsSingleRun, OneRun(Magnets, MAGNETS_SINGLERUN_TEXTS)},
    {Type::MysteryBoxes, Total(MysteryBoxes, TEXTS(MYSTERYBOXES))},
    {Type::BeatFriends, Total(BeatFriends, TEXTS(BEATFRIENDS))},
    {Type::BeatFriendsSingleRun, OneRun(BeatFriends, TEXTS(BEATFRIENDS_SINGLERUN))},
    {Type::DailyQuests, Total(DailyQuests, TEXTS(DAILYQUESTS))},
    {Type::Tokens, Total(Tokens, TEXTS(TOKENS))},
    {Type::DodgeBarriers, Total(DodgeBarriers, TEXTS(DODGE_BARRIERS))},
    {Type::CrashBarriers, Total(CrashBarriers, TEXTS(CRASH_BARRIERS))},
    {Type::CrashBarriersSingleRun, OneRun(CrashBarriers, TEXTS(CRASH_BARRIERS_SINGLERUN))},
    {Type::CrashTrains, Total(CrashTrains, TEXTS(CRASH_TRAINS))},
    {Type::BumpTrainSingleRun, OneRun(BumpTrain, TEXTS(CRASH_TRAINS_SINGLERUN))},
    {Type::Powerups, Total(Powerups, TEXTS(POWERUPS))},
    {Type::Headstart, Total(Headstart, TEXTS(HEADSTART))},
    {Type::CoinsWithMagnet, Total(CoinsWithMagnet, TEXTS(COINS_WITH_MAGNET))},
    {Type::BuyMysterybox, Total(BuyMysterybox, TEXTS(BUY_MISTERYBOX))},
    {Type::CollectCoinPouch, Total(CollectCoinPouch, TEXTS(COLLECTCOIN_POUCH))},
    {Type::TimeDeath, AtMost(TimeDeath, TEXTS(TIMEDEATH))},
    {Type::BumpTrain, Total(BumpTrain, TEXTS(BUMP_TRAIN))},
    {Type::BumpBush, Total(BumpBush, TEXTS(BUMP_BUSH))},
    {Type::BumpLightSignal, Total(BumpLightSignal, TEXTS(BUMP_LIGHTSIGNAL))},
    {Type::BumpBarrier, Total(BumpBarrier, TEXTS(BUMP_BARRIER))},
    {Type::ScoreSingleRun, OneRun(Score, TEXTS(SCORE_SINGLERUN))},
    {Type::HoverBoard, Total(HoverBoard, TEXTS(HOVERBOARD))},
    {Type::HoverBoardExpire, Total(HoverBoardExpire, TEXTS(HOVERBOARD_EXPIRE))},
    {Type::NoCoinsWithoutScore, Unbroken(NoCoinsWithoutScore, TEXTS(NOCOINS_WITHOUTSCORE))},
    {Type::DoubleMultiplierSingleRun, OneRun(DoubleMultiplier, TEXTS(DOUBLE_MULTIPLIER_SINGLERUN))},
    {Type::ReachMissionSet, Total(ReachMissionSet)},
    {Type::GuardJump, Total(GuardJump)},
    {Type::HaveUpgrades, Total(HaveUpgrades)},
    {Type::HaveHeadStartLarge, Total(HaveHeadStartLarge)},
    {Type::HaveTrophiesFirstAchievements, Total(HaveTrophiesFirstAchievements)},
    {Type::HaveRunner07, Total(HaveRunner07)},
    {Type::HaveRunner08, Total(HaveRunner08)},
    {Type::HaveRunner09, Total(HaveRunner09)},
    {Type::HaveRunner05, Total(HaveRunner05)},
    {Type::HaveRunner06, Total(HaveRunner06)},
    {Type::PokeFriend, Total(PokeFriend, TEXTS(POKE_ONE_FRIEND))},
    {Type::HaveRunner10, Total(HaveRunner10)},
    {Type::HaveRunner11, Total(HaveRunner11)},
    {Type::HaveRunner12, Total(HaveRunner12)},
    {Type::HaveRunner13, Total(HaveRunner13)},
    {Type::HaveRunner14, Total(HaveRunner14)},
    {Type::HaveRunner04, Total(HaveRunner04)},
    {Type::DodgeBarriersSingleRun, OneRun(DodgeBarriers, TEXTS(DODGEBARRIERS_SINGLERUN))},
    {Type::HoverBoardExpireSingleRun, OneRun(HoverBoardExpire, TEXTS(HOVERBOARD_EXPIRE_SINGLERUN))},
    {Type::BumpBarrierSingleRun, OneRun(BumpBarrier, TEXTS(BUMPBARRIER_SINGLERUN))},
    {Type::BumpLightSignalSingleRun, OneRun(BumpLightSignal, TEXTS(BUMP_LIGHTSIGNAL_SINGLERUN))},
    {Type::FacebookLoggedIn, Total(FacebookLoggedIn)},
    {Type::MysteryBoxGrandPrize, Total(MysteryBoxGrandPrize)},
    {Type::MissionSetSingleRun, OneRun(MissionTarget::MissionSet)},
    {Type::ActivePowerups, Total(ActivePowerups, TEXTS(ACTIVE_POWERUPS))},
    {Type::LandOnTrainInRow, Total(LandOnTrainInRow, TEXTS(JUMPONTRAIN_INROW))},
    {Type::StayInOneLane, Unbroken(StayInOneLane, TEXTS(STAYIN_ONELINE))},
    {Type::DailyQuestInRow, Total(DailyQuestInRow, TEXTS(DAILYQUEST_INROW))},
    {Type::NoJumpsWithoutScore, Unbroken(NoJumpsWithoutScore, TEXTS(NOJUMPS_WITHOUT_SCORE))},
    {Type::NoRollsWithoutScore, Unbroken(NoRollsWithoutScore, TEXTS(NOROLLS_WITHOUT_SCORE))},
    {Type::NoPowerUpsWithoutScore, Unbroken(NoPowerUpsWithoutScore, TEXTS(NOPOWERUPS_WITHOUT_SCORE))},
    {Type::OneOfEachPowerup, OneRun(OneOfEachPowerup, TEXTS(ONE_OF_EACH_POWERUP))},
    {Type::ScoreBooster, Total(ScoreBooster, TEXTS(SCOORE_BOOSTER))},
    {Type::BeatOwnHighscore, Total(BeatOwnHighscore, TEXTS(BEATOWN_HIGHSCORE))},
    {Type::GetExactlyAmountOfCoins, Exactly(GetExactlyAmountOfCoins, TEXTS(GET_AMOUNT_OF_COINS))},
    {Type::CoinsWithJetpack, Total(CoinsWithJetpack, TEXTS(COINSWITH_JETPACK))},
    {Type::ScoreWithScorebooster, Total(ScoreWithScorebooster, TEXTS(SCOOREWITH_SCORE_BOOSTER))},
    {Type::EarnCoinWithoutTouchingGround,
     Unbroken(EarnCoinWithoutTouchingGround, TEXTS(EARNCOIN_WITHOUT_TOUCHING_GROUND))},
    {Type::SkipMission, Total(SkipMission, TEXTS(SKIP_MISSION))},
    {Type::PickupKeysSingleRun, OneRun(PickupKeys, TEXTS(PICKUP_KEYS_SINGLERUN))},
    {Type::PickupKeys, Total(PickupKeys, TEXTS(PICKUP_KEYS))},
    {Type::SpendKeys, Total(SpendKeys, TEXTS(SPEND_KEYS))},
    {Type::CollectCoinsLeftLane, Total(CollectCoinsLeftLane, TEXTS(COLLECT_COINS_LEFTLANE))},
    {Type::CollectCoinsCenterLane, Total(CollectCoinsCenterLane, TEXTS(COLLECT_COINS_CENTERLANE))},
    {Type::CollectCoinsRightLane, Total(CollectCoinsRightLane, TEXTS(COLLECT_COINS_RIGHTLANE))},
    {Type::PickUpPowerJumpers, Total(PickUpPowerJumpers, TEXTS(PICKUP_POWER_JUMPERS))},
    {Type::PickUpPowerJumpersSingleRun, OneRun(PickUpPowerJumpersSingleRun, TEXTS(PICKUP_POWER_JUMPERS_SINGLE_RUN))},
    {Type::CollectCoinsWithPowerJumper, Total(CollectCoinsWithPowerJumper, TEXTS(COLLECT_COINS_WITH_POWER_JUMPER))},
    {Type::WinDuels, Total(WinDuels, TEXTS(WIN_DUELS))},
    {Type::WinDuelsInARow, Total(WinDuelsInARow, TEXTS(WIN_DUELS_IN_A_ROW))},
    {Type::DuelFriends, Total(DuelFriends, TEXTS(DUEL_FRIENDS))},
};
// clang-format on

}  // namespace dashmere
