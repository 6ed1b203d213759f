/*
 * Adds a hit box, a passing sound and a shared list of active trains to the oncoming movement. The
 * box stays on the anchor while the visible train moves, so its length and centre are scaled to
 * where the runner will meet each part. Activation lists the train and asks for the sound, which
 * starts at the next update; deactivation undoes this and parks the train.
 */
#include "world/track/oncoming/MovingTrain.h"

#include <utility>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/base/Services.h"
#include "engine/base/maths/Random.h"
#include "engine/physics/BoxCollider.h"

namespace dashmere {
namespace {

constexpr float HALF_CAR_LENGTH = 30;
constexpr float COLLIDER_CENTER_Y = 15.2f;
const engine::Vec3 PARKED_POSITION{0, -100, 0};

struct Trains {
    std::vector<engine::Ref<MovingTrain>> activeTrains;
};

}  // namespace

ENGINE_COMPONENT(MovingTrain);

void MovingTrain::Describe(engine::Fields<MovingTrain>& fields) {
    fields.Inherit<Oncoming>();
    fields.Optional("trainCount", &MovingTrain::trainCount);
    fields.Optional("trianPassClip", &MovingTrain::trianPassClip);
}

void MovingTrain::ActivateAutoPilot() {
    for (const auto& train : engine::Service<Trains>().activeTrains) {
        // Distance is judged from the near end of the hit box, not from the anchor.
        if (train) train->EngageAutoPilot(train->trainCollider->bounds().min.z);
    }
}

void MovingTrain::OnCreate() {
    if (!TakeChild("No train child")) return;
    Oncoming::OnCreate();
    FitCollider();
    AddPassingSound();
}

// The train covers `speed` units for each one the runner covers, so a point f behind its front is
// met f / (speed + 1) past the anchor. With 3 cars at speed 1 the centre is (30 * 3 + 1) / 2 =
// 45.5, and the box is half its authored length. It scales the present size, so it must run just
// once.
void MovingTrain::FitCollider() {
    const float closingSpeed = speed + 1;
    trainCollider = GetComponent<engine::BoxCollider>();
    trainCollider->SetSize(trainCollider->size() / engine::Vec3(1, 1, closingSpeed));
    trainCollider->SetCenter({0, COLLIDER_CENTER_Y, (HALF_CAR_LENGTH * trainCount + 1) / closingSpeed});
}

void MovingTrain::AddPassingSound() {
    trainPassSource = object().AddComponent<engine::AudioSource>([this](engine::AudioSource& source) {
        source.clip = trianPassClip;
        source.loop = true;
        source.spatialBlend = 1;
        source.minDistance = 20;
        source.maxDistance = 50;
    });
}

void MovingTrain::OnActivate() {
    engine::Service<Trains>().activeTrains.emplace_back(this);
    Oncoming::OnActivate();
    startSound = true;
}

void MovingTrain::OnDeactivate() {
    trainPassSource->Stop();
    std::erase(engine::Service<Trains>().activeTrains, this);
    Oncoming::OnDeactivate();
    // Out of view below the anchor until the next activation places it again.
    _mover->SetLocalPosition(PARKED_POSITION);
}

void MovingTrain::Update() {
    // Reading the flag also clears it, so the sound starts once per activation.
    if (std::exchange(startSound, false)) {
        trainPassSource->pitch = engine::Random::Range(0.8f, 1.1f);
        trainPassSource->volume = engine::Random::Range(0.1f, 0.6f);
        trainPassSource->SetTimeSamples(engine::Random::Range(0, trainPassSource->timeSamples()));
        trainPassSource->Play();
    }
    Oncoming::Update();
}

}  // namespace dashmere
