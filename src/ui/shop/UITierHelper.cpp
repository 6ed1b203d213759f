/*
 * Draws an upgrade's progress bar from sprites that it creates as children of its object.
 * SetupTiers stores the type and adds the sprites; ResetTiers clears them and draws again for the
 * stored type, so it needs an earlier SetupTiers.
 */
#include "ui/shop/UITierHelper.h"

#include "engine/widgets/Sprite.h"
#include "profile/PlayerInfo.h"
#include "profile/catalogues/Upgrades.h"

namespace dashmere {
namespace {

constexpr int SLOT_PITCH = 20;

}  // namespace

ENGINE_COMPONENT(UITierHelper);

void UITierHelper::SetupTiers(PowerupType type) {
    _type = type;
    const int tiers = Upgrades::upgrades.at(type).numberOfTiers;
    const int reached = PlayerInfo::Instance().GetCurrentTier(type);

    // With 6 tiers the background is 20 * 6 - 10 = 110 wide and holds 5 slots, at x = 5, 25, 45,
    // 65 and 85. Tier 0 gets no slot.
    AddSprite("0background", "progressbar_background", {0, 0}, {SLOT_PITCH * tiers - 10, 16}, 11);
    for (int slot = 1; slot < tiers; ++slot) {
        const int x = SLOT_PITCH * (slot - 1);
        const std::string number = std::to_string(slot);
        AddSprite("slot" + number, "progressbar_bar_off", {x + 5, 3}, {16, 10}, 12);
        // Lies over the unlit slot, which stays beneath it: depth 13 against 12.
        if (slot <= reached) AddSprite("ActiveSlot" + number, "progressbar_bar_on", {x + 4, 3}, {18, 9}, 13);
    }
}

bool UITierHelper::ResetTiers() {
    // SetupTiers only adds, so the old sprites would otherwise pile up.
    for (const auto& sprite : object().children()) sprite->Destroy();
    SetupTiers(_type);
    // Tiers count from 0, so the last of 6 is tier 5.
    return PlayerInfo::Instance().GetCurrentTier(_type) >= Upgrades::upgrades.at(_type).numberOfTiers - 1;
}

void UITierHelper::AddSprite(std::string name, const char* sprite, engine::Vec2 position, engine::Vec2 size,
                             int depth) {
    const auto holder = engine::Object::Create(std::move(name), object());
    holder->SetLocalPosition({position, 0});
    holder->SetLocalScale({size, 1});
    holder->AddComponent<engine::Sprite>([&](engine::Sprite& widget) {
        widget.SetSpriteName(sprite);
        widget.SetPivot(engine::Pivot::BottomLeft);
        widget.SetDepth(depth);
    });
}

}  // namespace dashmere
