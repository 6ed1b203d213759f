/*
 * Turns particle emission on and off from animation keys: OnStart asks each action to attach a key
 * message, and the key brings that action's index back to DoKeyframeAnimation, which applies its
 * state to all targets.
 */
#include "presentation/runner/KeyframeBehaviour.h"

#include "engine/animation/Animation.h"
#include "engine/particles/ParticleSystem.h"

namespace dashmere {

namespace {
constexpr std::string_view ACTION_MESSAGE = "DoKeyframeAnimation";
}  // namespace

ENGINE_COMPONENT(KeyframeBehaviour);

void KeyframeBehaviour::Describe(engine::Fields<KeyframeBehaviour>& fields) {
    fields.Required("TargetAnimation", &KeyframeBehaviour::TargetAnimation);
    fields.Required("TargetObjects", &KeyframeBehaviour::TargetObjects);
    fields.Required("Actions", &KeyframeBehaviour::Actions);
    fields.Message(ACTION_MESSAGE, &KeyframeBehaviour::DoKeyframeAnimation);
}

// The index sent is the position in Actions, so the list must keep its order afterwards.
void KeyframeBehaviour::OnStart() {
    for (int i = 0; i < std::ssize(Actions); ++i) Actions[i].TryAttach(*TargetAnimation, ACTION_MESSAGE, i);
}

// Clips are shared, so a key that another object attached may reach this one.
void KeyframeBehaviour::DoKeyframeAnimation(int soundIndex) {
    // With 3 actions, indexes 0 to 2 pass and 3 is ignored.
    if (soundIndex < 0 || soundIndex >= std::ssize(Actions)) return;
    for (const auto& particles : TargetObjects) particles->enableEmission = Actions[soundIndex].state;
}

}  // namespace dashmere
