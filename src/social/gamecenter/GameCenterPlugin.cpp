/*
 * Answers `Init` with an authentication event that offers no login view and carries an error.
 */
#include "social/gamecenter/GameCenterPlugin.h"

#include "engine/device/PlatformMessages.h"

namespace dashmere {

void GameCenterPlugin::Init(Text objectName) {
    engine::PlatformMessages::Post(objectName, "OnGameCenterAuthenticationEvent", "false|The service is not available");
}

}  // namespace dashmere
