/*
 * Builds a fixed table of achievements, each a mission type with a goal, and finds entries in it
 * by type. The constructor splits its rows into two parallel arrays, ids and missions, so that one
 * index serves both and also the saved progress in PlayerInfo. The table holds goals only: a
 * reader turns a type into an index and takes the progress from the profile.
 */
#include "missions/sets/Achievements.h"

#include <algorithm>

#include "engine/base/Services.h"
#include "profile/PlayerInfo.h"

namespace dashmere {

// The table and the saved record share their indices, so a change of size on one side alone stops
// the build.
static_assert(Achievements::NUMBER_OF_ACHIEVEMENTS == ProfileRecord::NUMBER_OF_ACHIEVEMENTS);

Achievements& Achievements::Instance() {
    return engine::Service<Achievements>();
}

Achievements::Achievements() {
    using enum MissionType;

    // The profile saves their progress in this order.
    const std::pair<std::string_view, Mission> rows[NUMBER_OF_ACHIEVEMENTS] = {
        {"Banker", {EarnCoin, 50000}},
        {"MagneticCenter", {CoinsWithMagnet, 2000}},
        {"Score_400000_points.", {ScoreSingleRun, 400000}},
        {"OverwhelmingPower", {Powerups, 100}},
        {"Simon_says_jump", {GuardJump, 100}},
        {"ABC", {Letters, 26}},
        {"Happy_Birthday", {MysteryBoxes, 25}},
        {"Boxing_day", {BuyMysterybox, 10}},
        {"Welcome_back", {DailyQuests, 10}},
        {"One_legged", {BumpBarrier, 50}},
        {"Batter_Up", {HoverBoard, 40}},
        {"Rampmaster", {HoverBoardExpire, 20}},
        {"ItsABird", {JetpackSingleRun, 5}},
        {"Attractive", {MagnetsSingleRun, 6}},
        {"pussinboots", {SuperSneakersSingleRun, 6}},
        {"DoubleorNothing", {DoubleMultiplierSingleRun, 6}},
        {"AllMissionsCompleted", {ReachMissionSet, 29}},
        {"Elite", {HaveUpgrades, 20}},
        {"FullThrottle", {HaveHeadStartLarge, 10}},
        {"Runner01Treasure", {NoCoinsWithoutScore, 30000}},
        {"MeepMeep", {Headstart, 15}},
        {"UnlockRunner07", {HaveRunner07, 1}},
        {"GothGirl", {HaveRunner08, 1}},
        {"UnlockRunner09", {HaveRunner09, 1}},
        {"UnlockRunner05", {HaveRunner05, 1}},
        {"DiscoDiva", {HaveRunner06, 1}},
        {"BestFriends", {PokeFriend, 10}},
        {"AllTrophiesCollected", {HaveTrophiesFirstAchievements, 8}},
        {"HaveChar11", {HaveRunner10, 1}},
        {"HaveChar12", {HaveRunner11, 1}},
        {"HaveChar13", {HaveRunner12, 1}},
        {"HaveChar14", {HaveRunner13, 1}},
        {"HaveChar15", {HaveRunner14, 1}},
        {"FacebookLoggedIn", {FacebookLoggedIn, 1}},
        {"LandOnTrain", {LandOnTrainInRow, 15}},
        {"ActivePowerUps", {ActivePowerups, 3}},
        {"MissionSetSingleRun", {MissionSetSingleRun, 2}},
        {"ScoreWithoutPowerups", {NoPowerUpsWithoutScore, 200000}},
        {"HoverBoardMaster", {HoverBoardExpireSingleRun, 6}},
        {"MysteryBoxGrandPrize", {MysteryBoxGrandPrize, 1}},
        {"HaveRunner04", {HaveRunner04, Characters::characterData.at(Characters::CharacterType::runner04).Price}},
    };
    // Both copies keep the order of the rows, so index 10 is Batter_Up in one array and its
    // HoverBoard goal of 40 in the other. The last row takes its goal from the character
    // catalogue, which therefore has to be filled before the first call of Instance().
    std::ranges::transform(rows, achievementIds.begin(), [](const auto& row) { return row.first; });
    std::ranges::transform(rows, achievementArray.begin(), [](const auto& row) { return row.second; });
}

int Achievements::getAchievementIndexInArray(MissionType type) const {
    // The search gives the first match, so if two rows shared a type, the later one could not be
    // reached this way.
    const auto found = std::ranges::find(achievementArray, type, &Mission::type);
    return found == achievementArray.end() ? NOT_FOUND : static_cast<int>(found - achievementArray.begin());
}

int Achievements::GetNumberOfHoverboardsUsed() const {
    const int index = getAchievementIndexInArray(MissionType::HoverBoard);
    // The check comes before the cast, since NOT_FOUND is no valid index. The number is the saved
    // progress of the HoverBoard achievement, not a counter of its own, so whatever limits or
    // resets that progress affects this result too.
    return index == NOT_FOUND ? 0 : PlayerInfo::Instance().achievementProgress()[static_cast<std::size_t>(index)];
}

}  // namespace dashmere
