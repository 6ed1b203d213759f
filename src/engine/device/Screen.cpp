/*
 * Keeps the picture's size, density and wake flag in one shared state that the static methods read
 * and change.
 */
#include "engine/device/Screen.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/base/Services.h"

namespace engine {
namespace {

constexpr float PHONE_DIAGONAL_INCHES = 5;

struct ScreenState {
    glm::ivec2 size{540, 960};
    std::optional<float> dpi;
    bool isKeptAwake = false;
    Event<> onResized;
};

ScreenState& State() {
    return Service<ScreenState>();
}

}  // namespace

int Screen::Width() {
    return State().size.x;
}

int Screen::Height() {
    return State().size.y;
}

Vec2 Screen::Size() {
    return State().size;
}

void Screen::SetSize(int width, int height) {
    const glm::ivec2 size(std::max(width, 1), std::max(height, 1));
    // The new size is stored before the event, so listeners already read it; an unchanged size
    // raises nothing.
    if (std::exchange(State().size, size) != size) State().onResized();
}

Event<>& Screen::OnResized() {
    return State().onResized;
}

float Screen::Dpi() {
    // Until a density is set, it follows the size: 540 by 960 has a diagonal of about 1101 pixels,
    // which over 5 inches gives about 220.
    return State().dpi.value_or(glm::length(Size()) / PHONE_DIAGONAL_INCHES);
}

void Screen::SetDpi(float dpi) {
    State().dpi = dpi;
}

bool Screen::IsKeptAwake() {
    return State().isKeptAwake;
}

void Screen::SetKeptAwake(bool keptAwake) {
    State().isKeptAwake = keptAwake;
}

}  // namespace engine
