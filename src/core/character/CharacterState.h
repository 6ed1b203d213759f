#pragma once

#include "core/controls/SwipeDir.h"
#include "engine/scene/Component.h"

namespace dashmere {

// A way of moving: running, or one of the flights. While it is the game's current state it owns the runner and the
// camera, and hears the player's gestures.
class CharacterState : public engine::Component {
public:
    virtual bool PauseActiveModifiers() const { return false; }
    virtual void HandleSwipe([[maybe_unused]] SwipeDir swipeDir) {}

    // The game steps it once a frame, whatever it waits for, until the state changes.
    virtual engine::Routine Begin() { co_return; }

    virtual void HandleCriticalHit() {}
    virtual void HandleDoubleTap() {}
};

}  // namespace dashmere
