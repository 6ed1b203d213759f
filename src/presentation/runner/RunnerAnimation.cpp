/*
 * Sets the speed of the clip that sent the event from the game's speed, guarded by a flag in a
 * service, which lies outside the component.
 */
#include "presentation/runner/RunnerAnimation.h"

#include "core/Game.h"
#include "engine/animation/Animation.h"
#include "engine/base/Services.h"

namespace dashmere {

namespace {

struct SpeedEvents {
    bool addedListeners = false;
};

}  // namespace

ENGINE_COMPONENT(RunnerAnimation);

void RunnerAnimation::Describe(engine::Fields<RunnerAnimation>& fields) {
    fields.Optional("AnimationSpeedUpFactor", &RunnerAnimation::AnimationSpeedUpFactor);
    fields.Message("SetAnimationSpeedEvent", &RunnerAnimation::SetAnimationSpeedEvent);
}

void RunnerAnimation::SetAnimationSpeedEvent() {
    if (std::exchange(engine::Service<SpeedEvents>().addedListeners, true)) return;
    // At a factor of 0.5, a game speed of 1.4 gives 0.4 * 0.5 + 1 = 1.2.
    GetComponent<engine::Animation>()->eventState()->speed =
        (Game::Instance().NormalizedGameSpeed() - 1) * AnimationSpeedUpFactor + 1;
}

}  // namespace dashmere
