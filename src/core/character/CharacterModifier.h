#pragma once

#include "engine/scene/Component.h"

namespace dashmere {

// A power-up's timed effect. `CharacterModifierCollection` starts it and steps it.
class CharacterModifier : public engine::Component {
public:
    // `STOP_NO_ENDING` leaves out the sounds and sights of the effect's end.
    ENGINE_NESTED_ENUM(StopSignal, DONT_STOP, STOP, STOP_NO_ENDING);

    virtual bool ShouldPauseInJetpack() const { return false; }

    // Stepped once a frame, whatever it waits for. Its first step clears `Paused` and `stop` and starts the effect;
    // when the time is up or `stop` is signalled it undoes the effect and finishes.
    virtual engine::Routine Begin() { co_return; }

    virtual void Pause() { Paused = true; }
    virtual void Resume() { Paused = false; }

    // Called on an active effect that is about to begin again.
    virtual void Reset() {}

    bool Paused = false;
    StopSignal stop = StopSignal::DONT_STOP;
    engine::Routine current;
};

}  // namespace dashmere
