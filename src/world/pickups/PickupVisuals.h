#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class MeshRenderer;
}

namespace dashmere {

class CharacterPickupParticles;
class Glow;

// Shows a pickup while it can be collected.
class PickupVisual : public engine::Component {
public:
    static void Describe(engine::Fields<PickupVisual>& fields);

protected:
    // A subclass that overrides it calls it.
    void OnCreate() override;

    // Shows or hides it together with its collider.
    void SetCollectable(bool collectable);
    virtual void SetVisible(bool visible);
    void OnPickup(CharacterPickupParticles& particles);

private:
    engine::Ref<engine::MeshRenderer> meshRenderer;
    engine::Ref<Glow> glow;
    bool ShouldSpawnParticles = false;
    engine::Ref<engine::Collider> parentCollider;
};

// For a pickup that comes and goes with its chunk.
class PickupDefault final : public PickupVisual {
public:
    static void Describe(engine::Fields<PickupDefault>& fields);

private:
    void OnCreate() override;
    void SetVisible(bool visible) override;

    std::vector<engine::Ref<engine::MeshRenderer>> rings;
};

// For a pickup that the `PickupManager` places.
class PickupController final : public PickupVisual {
public:
    void Activate();
    void Deactivate() { SetCollectable(false); }

    engine::Event<> OnActivate;

private:
    void OnCreate() override;
};

}  // namespace dashmere
