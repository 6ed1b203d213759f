/*
 * Waits a random time between randomMin and randomMax seconds, shows the renderer, plays the first
 * animation state, and repeats for as long as the component is enabled.
 */
#include "world/scenery/BubbleEvent.h"

#include "engine/animation/Animation.h"
#include "engine/base/maths/Random.h"
#include "engine/render/Renderer.h"

namespace dashmere {

ENGINE_COMPONENT(BubbleEvent);

void BubbleEvent::Describe(engine::Fields<BubbleEvent>& fields) {
    fields.Optional("randomMin", &BubbleEvent::randomMin);
    fields.Optional("randomMax", &BubbleEvent::randomMax);
}

// Ends the routine as well as the clip, or it would show the renderer again after its next wait.
void BubbleEvent::OnDisable() {
    StopAllRoutines();
    GetComponent<engine::Animation>()->Stop();
    GetComponent<engine::Renderer>()->SetEnabled(false);
}

engine::Routine BubbleEvent::BlowBubbles() {
    while (true) {
        // The wait comes first: with the default range nothing plays for at least two seconds
        // after enabling.
        co_await engine::Seconds(engine::Random::Range(randomMin, randomMax));
        const engine::Ref<engine::Animation> animation = GetComponent<engine::Animation>();
        GetComponent<engine::Renderer>()->SetEnabled(true);
        animation->Play(animation->states().at(0)->name());
    }
}

}  // namespace dashmere
