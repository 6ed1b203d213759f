/*
 * Matches a row of reusable bars to the list of active power-ups in each frame. Update adds bars
 * when the list outgrows them, switches off the spare ones, and fills and places the rest. A bar
 * belongs to a slot and not to a power-up, so its content can change kind when the list changes.
 */
#include "runui/hud/UIPowerupHandler.h"

#include <algorithm>

#include "core/GameStats.h"
#include "engine/widgets/layout/Anchor.h"
#include "runui/hud/UIPowerupHelper.h"

namespace dashmere {

namespace {

constexpr std::size_t COLUMNS = 2;

bool IsOnTheRight(std::size_t slot) {
    return slot % COLUMNS == 1;
}

}  // namespace

ENGINE_COMPONENT(UIPowerupHandler);

void UIPowerupHandler::Describe(engine::Fields<UIPowerupHandler>& fields) {
    fields.Required("PowerupPrefab", &UIPowerupHandler::PowerupPrefab);
    fields.Optional("screenOffset", &UIPowerupHandler::_screenOffset);
    fields.Optional("bottomOffset", &UIPowerupHandler::_bottomOffset);
}

// The newest power-up has the first bar, and the oldest the lowest row.
void UIPowerupHandler::Update() {
    const GameStats::Powerups& active = GameStats::Instance().GetActivePowerups();
    const bool isMysteryRunning = std::ranges::count(active, PowerupType::mysteryPowerup, &ActivePowerup::type) > 0;
    while (_powerupSlots.size() < active.size()) AddBar();

    for (std::size_t slot = 0; slot < _powerupSlots.size(); ++slot) {
        UIPowerupHelper& bar = *_powerupSlots[slot];
        bar.object().SetActive(slot < active.size());
        if (slot >= active.size()) continue;

        // The row follows the list index and the column follows the slot. With three active, slot
        // 0 gets index 2 and row 1, while slots 1 and 2 get indices 1 and 0 and share row 0.
        const std::size_t index = active.size() - 1 - slot;
        // While a mystery power-up is in the list, the hoverboard's bar is placed but not
        // refilled.
        if (active[index]->type != PowerupType::hoverboard || !isMysteryRunning) bar.SetPowerupSlot(*active[index]);
        Place(slot, static_cast<int>(index / COLUMNS));
    }
}

void UIPowerupHandler::AddBar() {
    const auto bar = PowerupPrefab->Instantiate(object());
    bar->GetComponent<engine::Anchor>()->side =
        IsOnTheRight(_powerupSlots.size()) ? engine::Pivot::BottomRight : engine::Pivot::BottomLeft;
    _powerupSlots.push_back(bar->GetComponent<UIPowerupHelper>());
}

void UIPowerupHandler::Place(std::size_t slot, int row) const {
    UIPowerupHelper& bar = *_powerupSlots[slot];
    const int rightMargin = _screenOffset / 2;
    // The divisions are whole: with the default offsets of 26 and 5, row 0 gets 6 + 5 = 11 and row
    // 1 gets 12 + 5 = 17.
    const int gaps = (row + 1) * (_screenOffset / 4) + _bottomOffset;
    const float x =
        IsOnTheRight(slot) ? static_cast<float>(rightMargin) - bar.size().x : static_cast<float>(_screenOffset);
    bar.MoveTo({x, static_cast<float>(row) * bar.size().y + static_cast<float>(gaps)});
}

}  // namespace dashmere
