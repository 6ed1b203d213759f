#pragma once

#include <string>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "monetisation/store/PurchaseSender.h"
#include "profile/catalogues/Characters.h"
#include "profile/catalogues/Hoverboards.h"
#include "profile/catalogues/PowerupType.h"

namespace dashmere {

// The one place where coins and keys buy things. A purchase pays, grants, saves and answers its sender before it
// returns. One that the player cannot afford changes nothing, and offers the pack that would cover it.
class PurchaseHandler : public engine::Tracked {
public:
    using CharacterType = Characters::CharacterType;

    static PurchaseHandler& Instance();

    // Outfit 0 is the character itself.
    void PurchaseCharacter(CharacterType characterType, int themeVersion, PurchaseSender& sender);
    void PurchaseHoverboardType(Hoverboards::BoardType boardType, PurchaseSender& sender);

    // One ride.
    void PurchaseHoverboard(PurchaseSender& sender);

    // Opening a mystery box and skipping a mission are left to the sender.
    void PurchaseUpgrade(PowerupType type, PurchaseSender& sender);

    // Only offers a key pack. How that ends goes straight to the revive.
    void PurchaseKeysToSaveMe(int amountToSaveMe);

    // For money, so the answer may come much later, through the two below.
    void StartPurchaseCharacterWithInapp(CharacterType characterType, engine::Ref<PurchaseSender> sender);
    void OnPurchaseCharacterWithInappSucceded(const std::string& inappId);
    void OnPurchaseCharacterWithInappFailed();

    // After a single hoverboard, or anything of the upgrade shop.
    engine::Event<> onUpgradePurchase;

    // With the character and the outfit, when it was paid in coins or keys.
    engine::Event<CharacterType, int> onCharacterPurchased;

private:
    void PurchaseItem(PowerupType type, const std::string& itemName, PurchaseSender& sender);

    engine::Ref<PurchaseSender> btnBuyCharacterWithInapp;
};

}  // namespace dashmere
