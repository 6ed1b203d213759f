#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/input/Input.h"

namespace engine {

// Where a host, or a test, reports fingers and keys. They show in `Input` from the next frame on.
class InputQueue : public Tracked {
public:
    InputQueue();

    static InputQueue& Instance();

    void FingerDown(int fingerId, Vec2 position);
    void FingerMove(int fingerId, Vec2 position);
    void FingerUp(int fingerId, Vec2 position);

    // The fingers that are down are taken away without a click, as when the game goes to the background.
    void CancelFingers();

    // Space is a double tap that widgets never see.
    void KeyDown(Key key);
    void KeyUp(Key key);

    // Whether the letter and function keys reach the game.
    bool hasDeveloperKeys = false;

    // Set while a dialog that is not the game's own lies over it. Like a native alert, it leaves input only to widgets.
    bool isGameCovered = false;

    Vec3 acceleration{0};

private:
    friend class Input;

    struct FrameInput {
        std::vector<Touch> touches;
        std::vector<Touch> widgetTouches;
        std::vector<Key> pressed;
        std::vector<Key> released;
    };

    const FrameInput& ThisFrame();
    void AdvanceFingers();
    bool TryApply(const Touch& report);
    bool Reaches(Key key) const;

    std::vector<Touch> _reports;
    std::vector<Key> _pressed;
    std::vector<Key> _released;
    std::vector<Touch> _fingers;
    FrameInput _input;
    std::int64_t _frame;
};

}  // namespace engine
