/*
 * Holds the tuning table of the power-ups and items, and the rules that read it: the highest tier,
 * the name to show and the price. `LastTier` looks its row up by kind, while `GetName` and
 * `getPrice` work on a row that the caller already has. Most tiered kinds share one list of
 * durations and one of prices. A price also depends on the player's current mission set, so the
 * same row and tier can cost more later.
 */
#include "profile/catalogues/Upgrades.h"

#include <algorithm>
#include <limits>

#include "engine/base/Log.h"
#include "profile/PlayerInfo.h"
#include "profile/ports/MissionProgress.h"
#include "profile/text/Strings.h"

namespace dashmere {
namespace {

using enum PowerupType;
using enum StringID;

// The number of tiers is stored apart from the lists, so it must equal the length of both lists
// below and of the jetpack's own durations.
constexpr int TIERS = 7;
// Indexed by tier from 0: tier 0 lasts 10 seconds and tier 6 lasts 30. Both lists must stand above
// the table, which copies them at start-up, because objects in one source file are built in the
// order they are written.
const std::vector<float> TIER_SECONDS = {10, 11.5f, 13.4f, 15.8f, 19, 24, 30};
// Each entry is the price of that tier alone, not a running total. Tier 0 costs nothing.
const std::vector<int> TIER_PRICES = {0, 500, 1500, 3000, 10000, 30000, 60000};

}  // namespace

// clang-format off
const engine::OrderedMap<PowerupType, Upgrade> Upgrades::upgrades = {
    {hoverboard, {
        .name = UPGRADES_HOVERBOARD, .description = UPGRADES_HOVERBOARD_DESCRIPTION,
        .mysteryBoxDescription = UPGRADES_HOVERBOARD_DESCRIPTION_MYSTERY, .durations = {30}, .pricesRaw = {300},
        .iconName = "icon_upgrades_hoverboard"}},
    {headstart500, {
        .name = UPGRADES_HEADSTART, .description = UPGRADES_HEADSTART_DESCRIPTION,
        .mysteryBoxDescription = UPGRADES_HEADSTART_DESCRIPTION_MYSTERY, .durations = {250}, .pricesRaw = {400},
        .iconName = "icon_upgrades_headstart500"}},
    {scorebooster, {
        .name = UPGRADES_SCOREBOOSTER, .description = UPGRADES_SCOREBOOSTER_DESCRIPTION,
        .mysteryBoxDescription = UPGRADES_SCOREBOOSTER_DESCRIPTION_MYSTERY, .pricesRaw = {3000},
        .iconName = "icon_upgrades_scorebooster"}},
    {headstart2000, {
        .name = UPGRADES_MEGAHEADSTART, .nameTwoLines = UPGRADES_MEGAHEADSTART_TWO_LINES,
        .description = UPGRADES_MEGAHEADSTART_DESCRIPTION,
        .mysteryBoxDescription = UPGRADES_MEGAHEADSTART_DESCRIPTION_MYSTERY, .durations = {1000},
        .pricesRaw = {2000}, .iconName = "icon_upgrades_headstart2000"}},
    {mysterybox, {
        .name = UPGRADES_MYSTERY_BOX, .spawnProbability = 12, .minimumMeters = 99999, .pricesRaw = {500},
        .iconName = "icon_upgrades_mysteryBox"}},
    {jetpack, {
        .name = UPGRADES_JETPACK, .description = UPGRADES_JETPACK_DESCRIPTION, .numberOfTiers = TIERS,
        .durations = {8, 9, 10.5, 12.5, 15, 19, 25}, .spawnProbability = 80, .minimumMeters = 1000,
        .pricesRaw = TIER_PRICES, .iconName = "icon_upgrades_jetpack"}},
    {supersneakers, {
        .name = UPGRADES_SUPERSNEAKERS, .description = UPGRADES_SUPERSNEAKERS_DESCRIPTION, .numberOfTiers = TIERS,
        .durations = TIER_SECONDS, .spawnProbability = 26, .pricesRaw = TIER_PRICES,
        .iconName = "icon_upgrades_superSneakers"}},
    {coinmagnet, {
        .name = UPGRADES_COIN_MAGNET, .description = UPGRADES_COIN_MAGNET_DESCRIPTION, .numberOfTiers = TIERS,
        .durations = TIER_SECONDS, .spawnProbability = 29, .coinmagnetRange = 2, .pricesRaw = TIER_PRICES,
        .iconName = "icon_upgrades_coinMagnet"}},
    {doubleMultiplier, {
        .name = UPGRADES_DOUBLE_MULTIPLIER, .description = UPGRADES_DOUBLE_MULTIPLIER_DESCRIPTION,
        .numberOfTiers = TIERS, .durations = TIER_SECONDS, .spawnProbability = 29, .pricesRaw = TIER_PRICES,
        .iconName = "icon_upgrades_doubleScore"}},
    {saveMeToken, {
        .name = UPGRADES_KEY, .spawnProbability = 2, .minimumMeters = 1000, .pricesRaw = {0}, .iconName = "icon_key"}},
    {skipmission1, {
        .name = UPGRADES_SKIP_MISSION_1, .description = UPGRADES_SKIP_MISSION_1_DESCRIPTION, .pricesRaw = {1500},
        .levelPriceMultiplyer = 100, .iconName = "icon_upgrades_skipMission1"}},
    {skipmission2, {
        .name = UPGRADES_SKIP_MISSION_2, .description = UPGRADES_SKIP_MISSION_2_DESCRIPTION, .pricesRaw = {1500},
        .levelPriceMultiplyer = 100, .iconName = "icon_upgrades_skipMission2"}},
    {skipmission3, {
        .name = UPGRADES_SKIP_MISSION_3, .description = UPGRADES_SKIP_MISSION_3_DESCRIPTION, .pricesRaw = {1500},
        .levelPriceMultiplyer = 100, .iconName = "icon_upgrades_skipMission3"}},
    {letters, {
        .spawnProbability = Upgrades::SPAWNRATE_FOR_LETTERS}},
    {headstartShort, {
        .name = UPGRADES_MEGAHEADSTART, .nameTwoLines = UPGRADES_MEGAHEADSTART_TWO_LINES,
        .description = UPGRADES_MEGAHEADSTART_DESCRIPTION,
        .mysteryBoxDescription = UPGRADES_MEGAHEADSTART_DESCRIPTION_MYSTERY, .durations = {1000}, .speed = 1000,
        .landSpeed = 140, .pricesRaw = {2000}, .iconName = "icon_upgrades_headstart2000"}},
    {headstartLong, {
        .name = UPGRADES_MEGAHEADSTART, .nameTwoLines = UPGRADES_MEGAHEADSTART_TWO_LINES,
        .description = UPGRADES_MEGAHEADSTART_DESCRIPTION,
        .mysteryBoxDescription = UPGRADES_MEGAHEADSTART_DESCRIPTION_MYSTERY, .durations = {1000}, .speed = 1000,
        .landSpeed = 200, .pricesRaw = {2000}, .iconName = "icon_upgrades_headstart2000"}},
    {mysteryPowerup, {
        .name = UPGRADES_MYSTERY_POWERUP, .numberOfTiers = TIERS, .durations = TIER_SECONDS, .spawnProbability = 23,
        .pricesRaw = TIER_PRICES, .iconName = "icon_upgrades_mysteryBox"}},
    {swapCharacter, {
        .name = MYESTERY_POWERUP_SWAP_CHARACTER, .description = MYESTERY_POWERUP_SWAP_CHARACTER_DESCRIPTION,
        .durations = {15}, .pricesRaw = {0}, .iconName = "icon_random_character", .weight = 10}},
    {doubleCoinsMysteryPowerup, {
        .name = MYESTERY_POWERUP_DOUBLE_COINS, .description = MYESTERY_POWERUP_DOUBLE_COINS_DESCRIPTION,
        .durations = {15}, .pricesRaw = {0}, .iconName = "icon_doubleCoins", .weight = 16}},
    {doubleJump, {
        .name = MYESTERY_POWERUP_DOUBLE_JUMP, .description = MYESTERY_POWERUP_DOUBLE_JUMP_DESCRIPTION,
        .durations = {15}, .pricesRaw = {0}, .iconName = "icon_double_jump", .weight = 31}},
    {plusMultiplier, {
        .name = MYESTERY_POWERUP_PLUS_MULTIPLIER, .description = MYESTERY_POWERUP_PLUS_MULTIPLIER_DESCRIPTION,
        .durations = {15}, .pricesRaw = {0}, .iconName = "icon_plus_10", .weight = 31}},
};
// clang-format on

int Upgrades::LastTier(PowerupType type) {
    // A kind can lack a row, so the lookup has to be tested before its durations are read.
    const Upgrade* row = upgrades.Find(type);
    // Stands for "no limit" in comparisons. It must not be used as an index, and adding one to it
    // would overflow.
    if (!row || row->durations.empty()) return std::numeric_limits<int>::max();
    // Tiers count from 0, so the jetpack's seven durations give 6 and the hoverboard's single one
    // gives 0.
    return static_cast<int>(row->durations.size()) - 1;
}

// The choice rests on the text that is looked up and not on the ID, so a two-line ID whose text is
// empty also falls back to `name`.
StringID Upgrade::GetName() const {
    return Strings::Get(nameTwoLines).empty() ? name : nameTwoLines;
}

// Adds the mission set's share to the list price, so callers should ask again instead of keeping
// an old result.
int Upgrade::getPrice(int tier) const {
    // Of the rows above, only `letters` has no prices. The result is -1 because 0 is a real entry
    // in several rows.
    if (pricesRaw.empty()) {
        engine::Log::Warning("Prices is not initialized");
        return -1;
    }
    const int storySets = MissionProgress::Instance().GetNumberOfBasicMission();
    // Sets beyond the basic ones add nothing: with 30 basic sets, a player at set 35 pays as at
    // set 30. `std::clamp` needs its bounds in order, so the number of basic sets must not be
    // negative.
    const int setsReached = std::clamp(PlayerInfo::Instance().currentMissionSet(), 0, storySets);
    // Skipping a mission at set 12 costs 1500 + 100 * 12 = 2700. Where the multiplier is 0 the
    // list price stands. `at` throws for a tier outside the list, and a negative tier becomes a
    // huge index and throws too.
    return pricesRaw.at(static_cast<std::size_t>(tier)) + levelPriceMultiplyer * setsReached;
}

}  // namespace dashmere
