#pragma once

#include "engine/base/Enum.h"
#include "engine/base/maths/Maths.h"
#include "engine/input/Input.h"

namespace dashmere::playtest {

class Session;

ENGINE_ENUM(Direction, up, down, left, right);

// A player's finger and keys. Each gesture steps the game until it is over. Points are pixels of the screen.
class Hand {
public:
    explicit Hand(Session& session) : _session(session) {}

    void Tap(engine::Vec2 point);
    void DoubleTap();
    void Drag(engine::Vec2 from, engine::Vec2 to, double seconds);

    // A flick of three frames, which the game recognises in the second.
    void Swipe(Direction direction);

    void Press(engine::Key key);

private:
    Session& _session;
};

}  // namespace dashmere::playtest
