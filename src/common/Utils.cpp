/*
 * Draws labelled bars and reports scene objects that are missing or found too often. The callers
 * do the lookups and pass in the type, with a count or the requester.
 */
#include "common/Utils.h"

#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/base/TypeName.h"
#include "engine/device/Screen.h"
#include "engine/gui/Gui.h"

namespace dashmere {

using engine::Log;
using engine::TypeName;

std::string Utils::GetLongName(const engine::Ref<engine::Object>& object) {
    return object ? object->Path() : std::string();
}

void Utils::Bar(const std::string& text, float ratio, int offset, engine::Color color) {
    constexpr float MARGIN = 10;
    constexpr float HEIGHT = 20;
    const engine::Vec2 screen = engine::Screen::Size();
    // Offset 0 is the lowest bar: on a screen 600 high it spans 570 to 590, and offset 1 starts at
    // 550, right on top of it.
    const float top = screen.y - MARGIN - HEIGHT * static_cast<float>(offset + 1);
    engine::Gui::Button({MARGIN, top, (screen.x - 2 * MARGIN) * ratio, HEIGHT}, text, color);
}

// Several instances only give a warning, but none at all is logged and then thrown, so a normal
// return means there is at least one.
void Utils::CheckSingleInstance(const std::type_info& type, std::size_t count) {
    if (count > 1) Log::Warning("More than one instance found of type {0}.", TypeName(type));
    if (count > 0) return;
    Log::Warning("Could not find object of type {0}.", TypeName(type));
    throw std::runtime_error("The scene has no " + TypeName(type) + ".");
}

void Utils::WarnNotFound(const std::type_info& type, const engine::Component& requester) {
    Log::Warning("Game object '{0}' could not find object of type {1}.", requester.name(), TypeName(type));
}

}  // namespace dashmere
