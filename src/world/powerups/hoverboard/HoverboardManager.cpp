/*
 * Copies the player's board once, at construction; later changes to the profile do not reach
 * `hoverboard` by themselves.
 */
#include "world/powerups/hoverboard/HoverboardManager.h"

#include "engine/base/Services.h"
#include "profile/PlayerInfo.h"

namespace dashmere {

HoverboardManager::HoverboardManager() : hoverboard(PlayerInfo::Instance().currentHoverboard()) {}

HoverboardManager& HoverboardManager::Instance() {
    return engine::Service<HoverboardManager>();
}

}  // namespace dashmere
