/*
 * Lists the coin lines that lie high up, so that their coins can be shown, hidden or taken away
 * together. Lines add and remove themselves as they are activated and deactivated.
 */
#include "world/coins/CoinLineManager.h"

#include "engine/scene/Scene.h"
#include "world/coins/CoinLine.h"

namespace dashmere {

ENGINE_COMPONENT(CoinLineManager);

CoinLineManager& CoinLineManager::Instance() {
    return *engine::SceneInstance<CoinLineManager>();
}

void CoinLineManager::AddLine(CoinLine& line) {
    line.ToggleCoinVisibility(false);
    topLevelPlaced.emplace_back(line);
}

void CoinLineManager::RemoveLine(CoinLine& line) {
    line.ToggleCoinVisibility(true);
    std::erase(topLevelPlaced, &line);
}

void CoinLineManager::ToggleLines(bool active) {
    for (const auto& line : topLevelPlaced) line->ToggleCoinVisibility(active);
}

void CoinLineManager::ClearTopLevelLines() {
    // Must come before RemoveCoins, which empties the lines and leaves no coins to show.
    ToggleLines(true);
    for (const auto& line : topLevelPlaced) line->RemoveCoins();
    Reset();
}

}  // namespace dashmere
