#pragma once

#include "core/character/Character.h"

namespace dashmere {

struct Impact;

// Decides what comes of each thing that the runner's capsule touches: a tunnel, a pickup, an obstacle passed, a
// stumble or a deadly hit. It knows things by their layer, tag and name, and stands on the runner's object.
class CharacterContacts final : public engine::Component {
public:
    static void Describe(engine::Fields<CharacterContacts>& fields);

private:
    void OnCreate() override;
    void Update() override;

    void OnEnter(engine::Collider& other);
    void OnExit(engine::Collider& other);
    void ForgetSolid();

    bool TryPickUp(const engine::Object& item) const;
    void EnterMarker(const engine::Collider& marker);

    void HitSolid(const engine::Collider& solid);
    void HitSide(const engine::Object& obstacle, const Impact& impact) const;
    void HitCorner(const engine::Object& obstacle, const Impact& impact, bool isFrontal) const;
    void HitFront(const engine::Object& obstacle, const Impact& impact) const;
    void HitMovingTrain() const;

    void Stumble(const engine::Object& obstacle, Character::StumbleHorizontalHit horizontal,
                 Character::StumbleVerticalHit vertical = Character::StumbleVerticalHit::Middle) const;

    // The width of an obstacle that fills a lane.
    float ColliderTrackWidth = 17;
    // How far along an obstacle a hit still counts as one on its corner.
    float stumbleCornerTolerance = 15;

    engine::Ref<Character> character;
    Character::ObstacleType lastObstacleTriggerType = Character::ObstacleType::None;
    int lastObstacleTriggerTrackIndex = -1;

    // The solid that the runner last ran into, while it still touches it.
    engine::Ref<engine::Object> lastSolid;
    double lastZ = 0;
    float heldUpSeconds = 0;
};

}  // namespace dashmere
