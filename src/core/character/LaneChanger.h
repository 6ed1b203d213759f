#pragma once

#include "engine/base/Routine.h"

namespace dashmere {

class Character;

// Takes the runner from lane to lane, leaning into the turn. It writes the runner's `x` and lane fields.
class LaneChanger {
public:
    // `characterAngle` is the lean in the middle of a change, in degrees.
    LaneChanger(Character& character, const float& characterAngle)
        : character(character), characterAngle(characterAngle) {}

    // Takes over from any change under way. Towards the wall it is a stumble.
    void Begin(int movement, float duration);

    // One further change, to follow the one under way.
    void Queue(int movement) { trackMovementNext = movement; }

    void Advance() { change.Step(); }
    void Stop() { change = {}; }

    // Upright, and counted as being in that lane. The runner's `x` is the caller's to set.
    void Reset(int lane);

private:
    engine::Routine ChangeLanes(int movement, float duration);
    engine::Routine SlideTo(int lane, float direction, float duration);
    void Lean(float degrees);

    Character& character;
    const float& characterAngle;
    engine::Routine change;
    int trackMovementNext = 0;

    // In lanes: 1.4 is two fifths of the way from the middle lane to the right one.
    float trackIndexPosition = 1;
    float characterRotation = 0;
};

}  // namespace dashmere
