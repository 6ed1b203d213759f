/*
 * Parses a window size and fits the game's portrait picture into it. `picture` is the one source
 * of the geometry: `Apply` takes the screen's size from it and `ToScreen` its corner.
 */
#include "app/host/WindowSize.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "engine/device/Screen.h"

namespace dashmere {
namespace {

constexpr int SHORTEST_SIDE = 64;
constexpr int LONGEST_SIDE = 8192;

// The picture is never wider than 2:3 nor taller than 9:20.
constexpr glm::ivec2 WIDEST{2, 3};
constexpr glm::ivec2 TALLEST{9, 20};

bool ReadSide(std::string_view text, int& side) {
    // The number must fill the whole text: `540px` stops at the `p` and is refused.
    const auto [end, error] = std::from_chars(text.begin(), text.end(), side);
    return error == std::errc() && end == text.end() && side >= SHORTEST_SIDE && side <= LONGEST_SIDE;
}

}  // namespace

WindowSize WindowSize::Parse(std::string_view text) {
    const std::size_t cross = text.find('x');
    WindowSize size;
    if (cross != std::string_view::npos && ReadSide(text.substr(0, cross), size.width) &&
        ReadSide(text.substr(cross + 1), size.height)) {
        return size;
    }
    throw std::invalid_argument(
        fmt::format("\"{}\" is not a size like 540x960, with sides from {} to {}", text, SHORTEST_SIDE, LONGEST_SIDE));
}

engine::Rect WindowSize::picture() const {
    // Multiplies before dividing, as the ratios are whole numbers. A window of 1920x1080 gives a
    // picture of 720x1080 at (600, 0), and one of 540x1600 gives 540x1200 at (0, 200).
    const glm::ivec2 size(std::min(width, height * WIDEST.x / WIDEST.y),
                          std::min(height, width * TALLEST.y / TALLEST.x));
    const engine::Vec2 corner = (glm::ivec2(width, height) - size) / 2;
    return {corner.x, corner.y, static_cast<float>(size.x), static_cast<float>(size.y)};
}

engine::Vec2 WindowSize::ToScreen(engine::Vec2 fraction) const {
    const engine::Rect area = picture();
    // Flips y, since the fraction counts from the top and the screen from the bottom. Points
    // beside the picture come out below 0 or beyond its size.
    return engine::Vec2(fraction.x, 1 - fraction.y) * engine::Vec2(width, height) - engine::Vec2(area.x, area.y);
}

void WindowSize::Apply() const {
    const engine::Rect area = picture();
    engine::Screen::SetSize(static_cast<int>(area.width), static_cast<int>(area.height));
}

}  // namespace dashmere
