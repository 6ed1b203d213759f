#pragma once

#include "core/character/Character.h"

namespace dashmere {

// Counts what the runner on the same object does, for the run's statistics and the missions.
class CharacterStats final : public engine::Component {
private:
    void OnStart() override;

    void OnChangeTrack();
    void OnJump();
    void OnRoll();
    void OnPassedObstacle(Character::ObstacleType type);
    void OnJumpOverTrain();
    void CountJumpOverTrain();
    void OnCriticalHit(Character::CriticalHitType type);
    void OnStumble(Character::StumbleType, Character::StumbleHorizontalHit, Character::StumbleVerticalHit,
                   const std::string& colliderName);

    engine::Ref<Character> character;
    bool hasPassedTrainInJump = false;
};

}  // namespace dashmere
