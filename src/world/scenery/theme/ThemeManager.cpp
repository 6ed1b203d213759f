/*
 * Stores the current theme before raising the event, so listeners that ask theme() get the new
 * one; names are compared exactly.
 */
#include "world/scenery/theme/ThemeManager.h"

#include "engine/base/Services.h"

namespace dashmere {

const Theme Theme::NORMAL{"normal"};

const Theme* Theme::FindByName(std::string_view name) {
    return name == NORMAL.name ? &NORMAL : nullptr;
}

ThemeManager& ThemeManager::Instance() {
    return engine::Service<ThemeManager>();
}

void ThemeManager::SetTheme(const Theme* theme) {
    _theme = theme;
    OnChangeTheme(theme);
}

}  // namespace dashmere
