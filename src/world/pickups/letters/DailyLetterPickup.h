/*
 * Declares a track pickup whose visibility depends on two things: its object being active and a
 * letter being on offer.
 */
#pragma once

#include <memory>
#include <vector>

#include "world/track/TrackObject.h"

namespace engine {
class Mesh;
class MeshRenderer;
}  // namespace engine

namespace dashmere {

class CharacterPickupParticles;
class Glow;

// The next missing letter of the day's word.
class DailyLetterPickup final : public TrackBehaviour {
public:
    static void Describe(engine::Fields<DailyLetterPickup>& fields);

    // May be called at any time after creation, and can bring a collected pickup back into view.
    void SetLetter(char newLetter);
    bool HasDailyLetter() const;

private:
    void OnCreate() override;
    void OnActivate() override { SetVisible(HasDailyLetter()); }
    void OnDeactivate() override { SetVisible(false); }

    void OnPickup(CharacterPickupParticles& particles);
    void SetVisible(bool visible);

    engine::Ref<engine::Collider> pickupCollider;
    engine::Ref<engine::MeshRenderer> LetterMesh;
    engine::Ref<Glow> glow;

    // From A on.
    std::vector<std::shared_ptr<engine::Mesh>> Letters;

    // Equals NO_LETTER, so the pickup counts as having no letter until the manager sets one.
    char letter = 0;
};

}  // namespace dashmere
