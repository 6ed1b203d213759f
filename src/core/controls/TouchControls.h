#pragma once

#include <limits>
#include <optional>

#include "core/controls/SwipeDir.h"
#include "engine/scene/Component.h"

namespace dashmere {

class Game;

// Turns the first finger into swipes and double taps for the current character state. A swipe counts the moment it is
// long enough, and a touch gives one at most.
class TouchControls final : public engine::Component {
public:
    struct SwipeInfo {
        static void Describe(engine::Fields<SwipeInfo>& fields);

        // In world units, two units in front of the main camera.
        float distanceMin = 0.1f;
        float doubleTapDuration = 0.3f;
    };

    static void Describe(engine::Fields<TouchControls>& fields);

    void HandleControls(Game& game);

private:
    SwipeDir AnalyzeSwipe(engine::Vec2 start, engine::Vec2 end) const;
    void HandleTap(Game& game);

    SwipeInfo swipe;

    // Where the touch began, until it has been made sense of.
    std::optional<engine::Vec2> swipeStart;
    double lastTapTime = std::numeric_limits<double>::lowest();
};

}  // namespace dashmere
