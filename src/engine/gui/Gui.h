#pragma once

#include <memory>
#include <string>

#include "engine/base/maths/Maths.h"

namespace engine {

class Texture;

// The immediate-mode interface of the developers' tools: what is asked for in an update is shown for that one frame.
// Places are in pixels from the top left corner of the screen. Without a live `GuiCanvas` nothing shows or is pressed.
class Gui {
public:
    // These three stack up in a column at the left edge. A button answers true in the frame in which it is let go.
    static bool Button(const std::string& text, Vec2 leastSize);
    static void Label(const std::string& text);
    static void Space(float height);

    static bool Button(Rect place, const std::string& text, Color tint = WHITE);
    static void Label(Rect place, const std::string& text);
    static void Image(Rect place, std::shared_ptr<Texture> texture);

    // Between two points of the world, as the main camera sees them, over everything else.
    static void Line(Vec3 from, Vec3 to);
};

}  // namespace engine
