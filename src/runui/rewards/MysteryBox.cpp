/*
 * Picks the prize of a normal or super mystery box. Roll first lets the opening function of that
 * box update the player's record and hand out a fixed prize; without one it draws a row from the
 * weighted loot table. Rows for tokens or trophies the player has no use for are rejected and
 * drawn again. Coin prizes are then checked for the grand prize mission and the jackpot event. The
 * prize is returned to the caller, not added to the player's balance here.
 */
#include "runui/rewards/MysteryBox.h"

#include "engine/base/Log.h"
#include "engine/base/maths/Random.h"
#include "engine/base/text/Numbers.h"
#include "missions/events/DZEventsManager.h"
#include "missions/sets/MissionsManager.h"
#include "profile/OnlineSettings.h"
#include "profile/PlayerInfo.h"

namespace dashmere {

namespace {

using CharacterType = Characters::CharacterType;
using enum CelebrationRewardType;

// clang-format off
constexpr MysteryBox::LootTableEntry NORMAL_LOOT[] = {
    {token,   43,     1,    1},
    {trophy,  2,      1,    1},
    {coins,   20,     200,  300},
    {coins,   8.67f,  500,  500},
    {powerup, 8.8f,   2,    2,    PowerupType::hoverboard},
    {coins,   6,      1000, 1000},
    {coins,   2,      1500, 1500},
    {powerup, 1,      3,    9,    PowerupType::hoverboard},
    {keys,    1,      1,    1},
    {powerup, 3.7f,   1,    1,    PowerupType::headstart2000},
    {coins,   1,      2500, 2500},
    {powerup, 2,      1,    1,    PowerupType::scorebooster},
    {powerup, 0.2f,   10,   10,   PowerupType::hoverboard},
    {coins,   0.3f,   5000, 5000},
    {powerup, 0.2f,   2,    2,    PowerupType::headstart2000},
    {powerup, 0.1f,   3,    3,    PowerupType::headstart2000},
    {coins,   0.03f,  MysteryBox::mysteryBoxJackpotAmount, MysteryBox::mysteryBoxJackpotAmount},
};

// The columns are kind, weight, least amount, upper bound and, for powerups, which one. The
// weights of either table add up to 100, so they read as percentages: the last row here comes up
// about once in 1000 draws. MakeRoll sums them itself, so a changed weight need not keep that
// total, but it shifts the odds of the other rows.
constexpr MysteryBox::LootTableEntry SUPER_LOOT[] = {
    {token,   36,     3,     3},
    {powerup, 3.5f,   1,     1,    PowerupType::headstart2000},
    {coins,   14.5f,  1500,  1500},
    {powerup, 8.8f,   4,     8,    PowerupType::hoverboard},
    {coins,   10,     2000,  2000},
    {coins,   7,      3000,  3000},
    {powerup, 3,      1,     1,    PowerupType::scorebooster},
    {keys,    3.5f,   1,     1},
    {keys,    1,      2,     2},
    {powerup, 2,      2,     2,    PowerupType::headstart2000},
    {powerup, 0.8f,   10,    20,   PowerupType::hoverboard},
    {coins,   2,      5000,  5000},
    {keys,    0.5f,   3,     3},
    {powerup, 1.5f,   3,     3,    PowerupType::headstart2000},
    {powerup, 2,      2,     2,    PowerupType::scorebooster},
    {coins,   1,      8000,  8000},
    {powerup, 1,      3,     3,    PowerupType::scorebooster},
    {powerup, 1,      5,     5,    PowerupType::headstart2000},
    {powerup, 0.4f,   40,    40,   PowerupType::hoverboard},
    {coins,   0.4f,   50000, 50000},
    {coins,   0.1f,   MysteryBox::superMysteryBoxJackpotAmount, MysteryBox::superMysteryBoxJackpotAmount},
};
// clang-format on

constexpr CharacterType tokenRewardTypes[] = {CharacterType::runner02, CharacterType::runner03, CharacterType::runner01,
                                              CharacterType::runner04};

// Coins from this amount up count for the grand prize mission: 5000 and the jackpot in a normal
// box; 5000, 8000, 50000 and the jackpot in a super box.
constexpr int LEAST_GRAND_PRIZE = 5000;

// These two count the box, and give the fixed prize of a player's first ones.
std::optional<CelebrationReward> OpenNormalBox(PlayerInfo& player) {
    // Counted before the switch, so a player's first box is case 1. The saturating add keeps a
    // full counter from wrapping to a negative number.
    player.SetAmountOfMysteryBoxesOpened(engine::SaturatingAdd(player.amountOfMysteryBoxesOpened(), 1));
    // The token of the second box goes to runner01, or to runner02 if the first collection is
    // already complete.
    const CharacterType firstToCollect =
        player.IsCollectionComplete(CharacterType::runner01) ? CharacterType::runner02 : CharacterType::runner01;
    switch (player.amountOfMysteryBoxesOpened()) {
        case 1: return CelebrationReward{.rewardType = coins, .amount = 1000};
        case 2: return CelebrationReward{.rewardType = token, .amount = 1, .characterType = firstToCollect};
        case 3: return CelebrationReward{.rewardType = powerup, .amount = 3, .powerupType = PowerupType::hoverboard};
        default: break;
    }
    // Past the three fixed boxes, a player without the first key gets it now. Once the flag is
    // set, the empty result sends Roll on to the loot table.
    if (player.hasReceivedFirstMBKey()) return std::nullopt;
    player.SetHasReceivedFirstMBKey(true);
    return CelebrationReward{.rewardType = keys, .amount = 1};
}

std::optional<CelebrationReward> OpenSuperBox(PlayerInfo& player) {
    // The flag makes this key a one-time prize; later super boxes go on to the loot table.
    if (!player.hasReceivedFirstSMBKey()) {
        player.SetHasReceivedFirstSMBKey(true);
        return CelebrationReward{.rewardType = keys, .amount = 1};
    }
    player.SetAmountOfSuperMysteryBoxesOpened(engine::SaturatingAdd(player.amountOfSuperMysteryBoxesOpened(), 1));
    return std::nullopt;
}

// Both lists are built once, since nothing in the loop changes what the player lacks. The loop can
// end because both tables also hold coins, keys and powerups, which are never rejected. Rejecting
// a row in effect spreads its weight over the rest: with no useful token left but trophies still
// to find, the 20 of the 200 coin row in a normal box counts out of 57, about 35 percent.
CelebrationReward DrawPrize(MysteryBox::Type type) {
    const std::vector<Trophies::Trophy> trophies = MysteryBox::GetAvailableTrophyList();
    const std::vector<CharacterType> characters = MysteryBox::GetAvailableCharacterTokens();
    while (true) {
        const MysteryBox::LootTableEntry& row = MysteryBox::MakeRoll(type);
        if ((row.itemType == token && characters.empty()) || (row.itemType == trophy && trophies.empty())) continue;

        CelebrationReward prize{.rewardType = row.itemType, .powerupType = row.powerupType};
        // The upper bound is left out, so 200 to 300 coins gives 200 to 299, and 3 to 9
        // hoverboards gives 3 to 8.
        prize.amount = row.itemType == medal ? 1 : engine::Random::Range(row.min, row.max);
        if (row.itemType == token) prize.characterType = engine::Random::Pick(characters);
        if (row.itemType == trophy) prize.trophyType = engine::Random::Pick(trophies);
        return prize;
    }
}

}  // namespace

std::optional<MysteryBox::Type> MysteryBox::TypeOf(CelebrationRewardOrigin origin) {
    switch (origin) {
        case CelebrationRewardOrigin::MysteryBox:
        case CelebrationRewardOrigin::WeeklyChallengeMysteryBox: return Type::Normal;
        case CelebrationRewardOrigin::SuperMysteryBox:
        case CelebrationRewardOrigin::WeeklyChallengeSuperMysteryBox: return Type::Super;
        default: return std::nullopt;
    }
}

CelebrationReward MysteryBox::Roll(Type type) {
    PlayerInfo& player = PlayerInfo::Instance();
    // A fixed prize returns here, without the mission and jackpot steps below.
    if (const auto fixed = type == Type::Super ? OpenSuperBox(player) : OpenNormalBox(player)) return *fixed;

    CelebrationReward prize = DrawPrize(type);
    if (prize.rewardType != coins) return prize;
    // Judged by the drawn amount, before the event can raise it.
    if (prize.amount >= LEAST_GRAND_PRIZE)
        MissionsManager::Instance().PlayerDidThis(MissionTarget::MysteryBoxGrandPrize, 1);
    // The jackpot is known by its amount alone, so no other coin row of the same table may be able
    // to yield that number. During the event a normal box's 100000 becomes 900000 unless the
    // online setting says otherwise.
    if (prize.amount == GetJackpotAmount(type) && DZEventsManager::ActiveEventType() == DZEventType::BiggerJackpot) {
        prize.amount = GetMegaJackpotAmount(type);
    }
    return prize;
}

// The chance of a row is its weight over the sum of weights. The reference stays valid after the
// call because the tables are static constants.
const MysteryBox::LootTableEntry& MysteryBox::MakeRoll(Type type) {
    const auto table = LootTable(type);
    float sum = 0;
    for (const LootTableEntry& row : table) sum += row.weight;

    const float drawn = sum * engine::Random::Value();
    float total = 0;
    // Finds the first row whose running total reaches the drawn number. In a normal box 44 passes
    // the tokens, which end at 43, and stops at the trophy row, which ends at 45.
    for (const LootTableEntry& row : table) {
        total += row.weight;
        if (total >= drawn) return row;
    }
    // Gives a row even if no running total reached the drawn number. It needs a table that is not
    // empty.
    return table.back();
}

std::span<const MysteryBox::LootTableEntry> MysteryBox::LootTable(Type type) {
    if (type == Type::Super) return SUPER_LOOT;
    return NORMAL_LOOT;
}

std::vector<Trophies::Trophy> MysteryBox::GetAvailableTrophyList() {
    std::vector<Trophies::Trophy> trophies = engine::ValuesOf<Trophies::Trophy>();
    // A trophy without data counts as not found in boxes and is removed, as are those already
    // unlocked.
    std::erase_if(trophies, [](Trophies::Trophy kind) {
        const TrophyData* data = Trophies::trophyData.Find(kind);
        const bool isInBoxes = data && data->obtainSource == Trophies::TrophyObtainSource::Mysterybox;
        return !isInBoxes || PlayerInfo::Instance().isTrophyUnlocked(kind);
    });
    return trophies;
}

std::vector<CharacterType> MysteryBox::GetAvailableCharacterTokens() {
    std::vector<CharacterType> characters;
    // Just the runners listed in tokenRewardTypes are considered. An empty result makes DrawPrize
    // reject token rows.
    for (const CharacterType runner : tokenRewardTypes) {
        if (PlayerInfo::Instance().IsTokenUseful(runner)) characters.push_back(runner);
    }
    return characters;
}

// The loot tables use the same constants, which lets Roll compare a drawn amount with this one.
int MysteryBox::GetJackpotAmount(Type type) {
    return type == Type::Super ? superMysteryBoxJackpotAmount : mysteryBoxJackpotAmount;
}

int MysteryBox::GetMegaJackpotAmount(Type type) {
    const bool isSuper = type == Type::Super;
    const char* key = isSuper ? DZEventsManager::ONLINE_SETTING_EVENT_MEGA_JACKPOT_SMB_VALUE
                              : DZEventsManager::ONLINE_SETTING_EVENT_MEGA_JACKPOT_MB_VALUE;
    const int usual = isSuper ? DEFAULT_MEGA_JACKPOT_SUPER_MYSTERYBOX : DEFAULT_MEGA_JACKPOT_MYSTERYBOX;
    const int amount = OnlineSettings::Instance().GetValue(key, usual);
    // An online value of zero or less falls back to the default, so the event cannot turn the
    // jackpot into nothing.
    return amount > 0 ? amount : usual;
}

// On a fresh profile the first four normal rolls log the fixed prizes: 1000 coins, a token, 3
// hoverboards and a key. Draws from the table begin with the fifth.
void MysteryBox::TestRolls(int numberOfRolls, Type type) {
    for (int roll = 0; roll < numberOfRolls; ++roll) {
        const CelebrationReward prize = Roll(type);
        engine::Log::Info("Type: {} Amount: {}", engine::NameOf(prize.rewardType), prize.amount);
    }
}

}  // namespace dashmere
