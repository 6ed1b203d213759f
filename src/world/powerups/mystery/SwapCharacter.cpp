/*
 * Swaps the runner's model for a randomly picked other one and announces it by name. The way back
 * needs no memory of its own: StopSwapCharacter takes the name and theme that Game holds for the
 * start of the run.
 */
#include "world/powerups/mystery/SwapCharacter.h"

#include <string_view>
#include <vector>

#include "core/Game.h"
#include "core/character/Character.h"
#include "engine/base/maths/Random.h"
#include "engine/base/time/DateTime.h"
#include "engine/scene/Scene.h"
#include "presentation/runner/CharacterModel.h"
#include "profile/PlayerInfo.h"
#include "profile/catalogues/Characters.h"
#include "profile/text/Strings.h"
#include "world/powerups/mystery/MysteryEffects.h"

namespace dashmere {
namespace {

constexpr std::string_view NEVER_SWAPPED_IN = "runner04";

// Gathers the candidates afresh at each call, since expiry times and the starting character can
// change between runs.
std::vector<const Characters::Model*> StandIns() {
    std::vector<const Characters::Model*> models;
    for (const auto& [type, model] : Characters::characterData) {
        if (model.modelName == Game::Instance().startCharacterName || model.modelName == NEVER_SWAPPED_IN) continue;
        // Characters with online settings drop out once no time is left, zero included. The others
        // skip this test.
        if (model.hasOnlineSettings && PlayerInfo::Instance().CharacterExpirationTimespan(type) <= engine::TimeSpan())
            continue;
        models.push_back(&model);
    }
    return models;
}

}  // namespace

ENGINE_COMPONENT(SwapCharacter);

SwapCharacter& SwapCharacter::Instance() {
    return *engine::SceneInstance<SwapCharacter>();
}

bool SwapCharacter::swapCharacterEnabled() {
    return MysteryEffects::Instance().swapCharacter;
}

void SwapCharacter::SwitchOn() {
    MysteryEffects::Instance().swapCharacter = true;
    const std::vector<const Characters::Model*> standIns = StandIns();
    // Pick needs at least one candidate. With none, the model stays as it is and nothing is
    // announced.
    if (standIns.empty()) return;

    const Characters::Model& model = *engine::Random::Pick(standIns);
    Character::Instance().characterModel->ChangeCharacterModel(model.modelName, 0);
    Announce(Strings::Get(model.name));
}

void SwapCharacter::StopSwapCharacter() {
    MysteryEffects::Instance().swapCharacter = false;
    const Game& game = Game::Instance();
    Character::Instance().characterModel->ChangeCharacterModel(game.startCharacterName, game.startCharacterTheme);
}

}  // namespace dashmere
