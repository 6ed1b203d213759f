/*
 * Finds the runner's animation sound player at start and, if the menu service exists, has each
 * reported screen change tell it whether paint sounds may play. Without that service nothing is
 * registered, and the player keeps its own setting.
 */
#include "presentation/sound/SprayDetectionAwaker.h"

#include "common/Utils.h"
#include "presentation/PresentationHooks.h"
#include "presentation/sound/keyframes/RunnerAnimPlayer.h"

namespace dashmere {

namespace {
constexpr std::string_view FRONT_SCREEN = "FrontUI";
}  // namespace

ENGINE_COMPONENT(SprayDetectionAwaker);

void SprayDetectionAwaker::OnStart() {
    runnerAnimPlayer = Utils::FindObject<RunnerAnimPlayer>();
    if (auto* menus = engine::FindService<PresentationHooks>()) {
        menus->ListenToScreenChanges(*this, engine::Bind(this, &SprayDetectionAwaker::CheckScreen));
    }
}

void SprayDetectionAwaker::CheckScreen(std::string_view screenName) {
    runnerAnimPlayer->PlayOrMutePaintSound(screenName == FRONT_SCREEN);
}

}  // namespace dashmere
