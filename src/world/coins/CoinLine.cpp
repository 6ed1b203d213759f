/*
 * Lays a row of borrowed coins when its track object is activated and gives them back when it is
 * deactivated. A line above topLevelHight also registers with CoinLineManager, which switches the
 * visibility of all such lines together.
 */
#include "world/coins/CoinLine.h"

#include "core/Game.h"
#include "core/character/Character.h"
#include "engine/render/Renderer.h"
#include "world/coins/CoinLineManager.h"

namespace dashmere {

ENGINE_COMPONENT(CoinLine);

void CoinLine::Describe(engine::Fields<CoinLine>& fields) {
    fields.Optional("length", &CoinLine::length);
    fields.Optional("coinSpacing", &CoinLine::coinSpacing);
    fields.Optional("topLevelHight", &CoinLine::topLevelHight);
}

void CoinLine::OnActivate() {
    // The defaults give seven coins, at 0, 15 and so on up to 90.
    for (float distance = 0; distance < length; distance += coinSpacing) {
        activeCoins.Place(object().precisePosition() + engine::PreciseVec3(object().forward() * distance), object());
    }

    // Kept for OnDeactivate, so that the line is taken off the manager's list exactly when it was
    // added, even if its object has moved since.
    _isTopLevel = object().position().y > topLevelHight;
    if (!_isTopLevel) return;
    CoinLineManager::Instance().AddLine(*this);
    const bool isRunnerUpHere = Character::Instance().object().position().y > topLevelHight;
    // Comes after AddLine, which has just hidden the coins placed above.
    if (isRunnerUpHere && !Game::Instance().IsInJetpackMode()) ToggleCoinVisibility(true);
}

void CoinLine::OnDeactivate() {
    RemoveCoins();
    if (_isTopLevel) CoinLineManager::Instance().RemoveLine(*this);
}

void CoinLine::ToggleCoinVisibility(bool visible) {
    for (const auto& coin : activeCoins.all()) {
        for (const auto& renderer : coin->GetComponentsInChildren<engine::Renderer>()) renderer->SetEnabled(visible);
    }
}

}  // namespace dashmere
