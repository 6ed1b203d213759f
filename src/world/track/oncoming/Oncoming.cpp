/*
 * Moves a child towards the runner from a fixed anchor. Normally its place follows from the
 * runner's distance to the anchor, so it stops when the runner does; on autopilot it advances by
 * time instead. The component is enabled just between activation and deactivation, and each
 * activation returns it to following.
 */
#include "world/track/oncoming/Oncoming.h"

#include "core/Game.h"
#include "core/character/Character.h"
#include "engine/base/Log.h"
#include "engine/base/time/Time.h"
#include "engine/scene/Scene.h"

namespace dashmere {
namespace {

const engine::Vec3 UNUSED_POSITION{0, -200, 0};

double RunnerZ() {
    return Character::Instance().object().precisePosition().z;
}

}  // namespace

void Oncoming::Describe(engine::Fields<Oncoming>& fields) {
    fields.Optional("speed", &Oncoming::speed);
}

bool Oncoming::TakeChild(std::string_view complaint) {
    SetEnabled(false);
    if (!engine::SceneInstance<Game>()) return false;
    if (object().childCount() == 0) {
        engine::Log::Warning(complaint);
        return false;
    }
    _mover = object().child(0);
    _mover->SetLocalPosition(UNUSED_POSITION);
    return true;
}

void Oncoming::EngageAutoPilot(double frontZ) {
    // There is no lower bound, so one that is already behind the runner rolls on too.
    if (frontZ - RunnerZ() < autoPilotActivationDistance) autoPilot = true;
}

void Oncoming::OnActivate() {
    SetEnabled(true);
    autoPilot = false;
    Follow();
}

void Oncoming::OnDeactivate() {
    SetEnabled(false);
}

void Oncoming::Update() {
    if (autoPilot) {
        const double step = engine::Time::Delta() * Game::Instance().currentSpeed * speed;
        _mover->SetPrecisePosition(_mover->precisePosition() - engine::PreciseVec3(0, 0, step));
    } else {
        Follow();
    }
}

// At speed 1 and 100 before the anchor, the child is 100 beyond it; after 50 more, 50 beyond. Both
// reach the anchor together.
void Oncoming::Follow() {
    _mover->SetLocalPosition({0, 0, speed * (object().precisePosition().z - RunnerZ())});
}

}  // namespace dashmere
