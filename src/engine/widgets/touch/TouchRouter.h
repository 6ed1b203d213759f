#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/widgets/touch/TouchArea.h"

namespace engine {

class ScrollView;
struct Touch;

// Follows each finger from the touch area that it came down on, and sends that area's messages.
class TouchRouter : public Tracked {
public:
    TouchRouter();

    static TouchRouter& Instance();

    // The area that a finger at that place of the screen would touch.
    static Ref<TouchArea> Pick(Vec2 screenPoint);

    // The live areas that some camera takes touches for.
    static std::vector<Ref<TouchArea>> Areas();

    // A place of the screen where a finger would touch this area and no other, if there is one.
    static std::optional<Vec2> ReachablePoint(const TouchArea& area);

    // Where on the screen the finger is whose message is being delivered.
    Vec2 currentPosition() const { return _currentPosition; }

    // In pixels: a finger drags once it has moved that far, and no longer clicks.
    float dragThreshold = 20;
    float clickThreshold = 20;

private:
    struct Finger {
        Ref<TouchArea> area;
        Ref<ScrollView> view;
        Vec2 start{0};
        Vec2 last{0};
        bool isDragging = false;
        bool canClick = true;
    };

    void Route();
    void Press(const Touch& touch);
    void Move(Finger& finger, Vec2 position) const;
    static void Lift(const Finger& finger, bool mayClick);

    std::map<int, Finger> _fingers;
    Vec2 _currentPosition{0};
};

}  // namespace engine
