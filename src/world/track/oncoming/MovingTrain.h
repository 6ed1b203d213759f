#pragma once

#include <memory>

#include "world/track/oncoming/Oncoming.h"

namespace engine {
class AudioClip;
class AudioSource;
class BoxCollider;
}  // namespace engine

namespace dashmere {

// An oncoming train. What the runner hits is a box on the anchor, shortened to where the two would meet.
class MovingTrain final : public Oncoming {
public:
    static void Describe(engine::Fields<MovingTrain>& fields);

    // Lets the trains near the fallen runner roll on.
    static void ActivateAutoPilot();

    // The number of cars.
    float trainCount = 3;

private:
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void Update() override;

    void FitCollider();
    void AddPassingSound();

    std::shared_ptr<engine::AudioClip> trianPassClip;
    engine::Ref<engine::BoxCollider> trainCollider;
    engine::Ref<engine::AudioSource> trainPassSource;
    bool startSound = false;
};

}  // namespace dashmere
