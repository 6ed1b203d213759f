/*
 * Keeps three things in step through SetDoubleJumping: the shared effect flag, the character's own
 * isDoubleJumping and the boots on its model. doubleJumpEnabled reads the shared flag alone.
 */
#include "world/powerups/mystery/DoubleJump.h"

#include "core/character/Character.h"
#include "engine/render/meshes/SkinnedMeshRenderer.h"
#include "engine/scene/Scene.h"
#include "presentation/runner/CharacterModel.h"
#include "world/powerups/mystery/MysteryEffects.h"

namespace dashmere {
namespace {

void SetDoubleJumping(bool isOn) {
    MysteryEffects::Instance().doubleJump = isOn;
    Character& character = Character::Instance();
    character.isDoubleJumping = isOn;
    // A model without such boots is fine: just the two flags change.
    if (const auto& boots = character.characterModel->doubleJumpers) boots->SetEnabled(isOn);
}

}  // namespace

ENGINE_COMPONENT(DoubleJump);

DoubleJump& DoubleJump::Instance() {
    return *engine::SceneInstance<DoubleJump>();
}

bool DoubleJump::doubleJumpEnabled() {
    return MysteryEffects::Instance().doubleJump;
}

void DoubleJump::SwitchOn() {
    Announce();
    SetDoubleJumping(true);
}

void DoubleJump::StopDoubleJump() {
    // This power-up pauses in the jetpack, so it can be stopped during a pause, which must not
    // linger.
    Paused = false;
    SetDoubleJumping(false);
}

}  // namespace dashmere
