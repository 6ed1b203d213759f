/*
 * Sells characters, outfits, boards and upgrades for coins or keys, and passes on the result of a
 * character bought for money. A coin or key purchase finishes within one call: it finds the price,
 * checks the balance, pays and grants, then answers the sender. A `SaveHold` spans that whole
 * call. A purchase for money instead keeps the button in `btnBuyCharacterWithInapp` until one of
 * the two callbacks takes it out and answers it.
 */
#include "monetisation/store/PurchaseHandler.h"

#include "engine/base/Log.h"
#include "engine/base/Services.h"
#include "missions/hunt/EggHuntManager.h"
#include "monetisation/store/InAppManager.h"
#include "profile/PlayerInfo.h"
#include "profile/catalogues/CharacterThemes.h"
#include "profile/catalogues/Upgrades.h"
#include "profile/ports/MissionProgress.h"
#include "profile/text/Strings.h"

namespace dashmere {
namespace {

using Currency = InAppData::DataType;

void Report(MissionTarget target, int magnitude = 1) {
    MissionProgress::Instance().PlayerDidThis(target, magnitude);
}

// A player who is short is offered a pack.
bool CanAfford(int price, Currency currency, const std::string& itemName) {
    // A balance equal to the price is enough, and then no popup appears.
    if (InAppManager::BalanceOf(currency) >= price) return true;

    // The popup gets the full price, not the shortfall: at a price of 500 and a balance of 300 it
    // is told 500.
    InAppManager::Instance().SetupNativePopup(price, itemName, currency);
    return false;
}

// Does not look at the balance, so `CanAfford` must have returned true for the same price and
// currency. The spending also counts towards the missions.
void Pay(int price, Currency currency) {
    if (currency == Currency::Coin) {
        Report(MissionTarget::SpendCoin, price);
        PlayerInfo::Instance().AddCoins(-price);
    } else {
        Report(MissionTarget::SpendKeys, price);
        PlayerInfo::Instance().AddKeys(-price);
    }
}

// The save comes last, so that it holds what the sender has done with the goods.
void Answer(PurchaseSender& sender, bool isBought) {
    if (!isBought) return sender.PurchaseFailure();

    sender.PurchaseSuccessful();
    PlayerInfo::Instance().SaveIfDirty();
}

// An offer may end while its screen is open.
bool IsOnOffer(bool isActive, StringID name) {
    if (!isActive) engine::Log::Warning("{} is no longer on offer", Strings::Get(name));
    return isActive;
}

// Returns whether the player got the board. `false` makes the caller answer with a failure, so
// each refusal has to leave before `Pay`.
bool UnlockBoard(Hoverboards::BoardType type) {
    const Hoverboards::Board& board = Hoverboards::boardData.at(type);
    switch (board.unlockType) {
        // No price is checked or paid here; the egg hunt alone decides the result.
        case Hoverboards::UnlockType::eggHunt: return EggHuntManager::TryToUnlockEggBoard();
        case Hoverboards::UnlockType::coins:
            if (!IsOnOffer(PlayerInfo::Instance().isBoardActive(type), board.name)) return false;
            if (!CanAfford(board.price, Currency::Coin, Strings::Get(board.name))) return false;
            Pay(board.price, Currency::Coin);
            // Once paid for, a board is unlocked just as a free one is. A free board enters below,
            // so it skips the offer check, the balance check and the payment.
            [[fallthrough]];
        case Hoverboards::UnlockType::free: PlayerInfo::Instance().UnlockHoverboard(type); return true;
        default: return false;
    }
}

// Gives the mission target that the item counts for.
MissionTarget GrantItem(PowerupType type) {
    using enum PowerupType;
    PlayerInfo& player = PlayerInfo::Instance();
    switch (type) {
        case hoverboard:
        case headstart500:
        case scorebooster: player.IncreaseUpgradeAmount(type, 1); return MissionTarget::none;
        case headstart2000: player.IncreaseUpgradeAmount(type, 1); return MissionTarget::HaveHeadStartLarge;
        // Adds nothing to the player; only the mission target is handed back.
        case mysterybox: return MissionTarget::BuyMysterybox;
        case jetpack:
        case supersneakers:
        case coinmagnet:
        case letters:
        // Changes the current tier, from which `PurchaseItem` works out the price, so the price
        // must be read before this runs.
        case doubleMultiplier: player.IncreasePowerupTier(type); return MissionTarget::HaveUpgrades;
        // A type not listed is granted nothing here, yet `PurchaseItem` still charges for it and
        // answers with success.
        default: return MissionTarget::none;
    }
}

}  // namespace

PurchaseHandler& PurchaseHandler::Instance() {
    return engine::Service<PurchaseHandler>();
}

// Each purchase lands in one save: the payment, the goods, and the missions and celebrations that they bring.
void PurchaseHandler::PurchaseCharacter(CharacterType characterType, int themeVersion, PurchaseSender& sender) {
    const PlayerInfo::SaveHold oneSave;
    const Characters::Model& model = Characters::characterData.at(characterType);
    const auto outfit = CharacterThemes::GetThemeForCharacter(characterType, themeVersion);
    // An outfit brings its own price and way of unlocking; without one, the character's own values
    // apply.
    const int price = outfit ? outfit->price : model.Price;
    const Characters::UnlockType kind = outfit ? outfit->unlockType : model.unlockType;
    if (kind != Characters::UnlockType::coins && kind != Characters::UnlockType::keys) {
        engine::Log::Warning("Cannot buy character with unlocktype: {}", engine::NameOf(model.unlockType));
        return Answer(sender, false);
    }

    // The offer check covers only the character itself. An outfit goes straight on to the balance
    // check.
    if (!outfit && !IsOnOffer(PlayerInfo::Instance().isCharacterActive(characterType), model.name)) {
        return Answer(sender, false);
    }

    // Only coins and keys get past the check above, so whatever is not coins must be keys.
    const Currency currency = kind == Characters::UnlockType::coins ? Currency::Coin : Currency::Key;
    if (!CanAfford(price, currency, Strings::Get(model.name))) return Answer(sender, false);

    Pay(price, currency);
    // The character's own mission target counts only when coins were paid. A payment in keys
    // reports just the keys spent.
    if (currency == Currency::Coin && model.missionTargetKey != MissionTarget::none) Report(model.missionTargetKey);
    if (outfit) {
        PlayerInfo::Instance().UnlockTheme(characterType, themeVersion);
    } else {
        PlayerInfo::Instance().CollectToken(characterType, price);
    }
    // Raised before the sender is answered, so listeners find the character already paid for and
    // granted.
    onCharacterPurchased(characterType, themeVersion);
    Answer(sender, true);
}

void PurchaseHandler::PurchaseHoverboardType(Hoverboards::BoardType boardType, PurchaseSender& sender) {
    const PlayerInfo::SaveHold oneSave;
    Answer(sender, UnlockBoard(boardType));
}

void PurchaseHandler::PurchaseHoverboard(PurchaseSender& sender) {
    PurchaseItem(PowerupType::hoverboard, "Hoverboard", sender);
}

void PurchaseHandler::PurchaseUpgrade(PowerupType type, PurchaseSender& sender) {
    PurchaseItem(type, Strings::Get(Upgrades::upgrades.at(type).name), sender);
}

void PurchaseHandler::PurchaseItem(PowerupType type, const std::string& itemName, PurchaseSender& sender) {
    const PlayerInfo::SaveHold oneSave;
    const Upgrade& upgrade = Upgrades::upgrades.at(type);
    // The price is that of the tier being bought: a player at tier 2 pays `getPrice(3)`. Items
    // without tiers use index 0.
    const int price =
        upgrade.getPrice(upgrade.numberOfTiers == 0 ? 0 : PlayerInfo::Instance().GetCurrentTier(type) + 1);
    if (!CanAfford(price, Currency::Coin, itemName)) return Answer(sender, false);

    // The goods come before the payment here, which is possible because the balance has already
    // been checked. The item's own mission target waits until after the payment.
    const MissionTarget target = GrantItem(type);
    Pay(price, Currency::Coin);
    if (target != MissionTarget::none) Report(target);
    Answer(sender, true);
    // Raised after the sender's answer, the other way round from `PurchaseCharacter`. A refused
    // purchase returns earlier and does not raise it.
    onUpgradePurchase();
}

// Goes straight to the offer without comparing the balance.
void PurchaseHandler::PurchaseKeysToSaveMe(int amountToSaveMe) {
    InAppManager::Instance().SetupNativePopup(amountToSaveMe, "Keys popup", Currency::Key);
}

void PurchaseHandler::StartPurchaseCharacterWithInapp(CharacterType characterType, engine::Ref<PurchaseSender> sender) {
    // Only one button can wait, and an earlier one must not be left waiting for good.
    OnPurchaseCharacterWithInappFailed();
    // Stored before the request goes out, so that an answer arriving during the call still finds
    // its button.
    btnBuyCharacterWithInapp = std::move(sender);
    InAppManager::BuyExpiredLimitedCharacter(InAppData::CharacterId(characterType), *this);
}

// The id is ignored: the answer goes to whichever button is waiting. The slot is emptied before
// the button is called, so a repeated answer does nothing, and the button may start another
// purchase from within its answer.
void PurchaseHandler::OnPurchaseCharacterWithInappSucceded(const std::string& /*inappId*/) {
    if (const auto button = std::exchange(btnBuyCharacterWithInapp, nullptr)) button->PurchaseSuccessful();
}

// Does nothing when no button waits, which lets `StartPurchaseCharacterWithInapp` call it every
// time.
void PurchaseHandler::OnPurchaseCharacterWithInappFailed() {
    if (const auto button = std::exchange(btnBuyCharacterWithInapp, nullptr)) button->PurchaseFailure();
}

}  // namespace dashmere
