#pragma once

#include <string_view>

#include "engine/base/Event.h"

namespace dashmere {

// A look of the world. `ThemeAssets` holds what it is made of.
struct Theme {
    static const Theme NORMAL;

    // Null for a name that is no theme's.
    static const Theme* FindByName(std::string_view name);

    std::string_view name;
};

// Knows the current theme and tells those who dress the world in it.
class ThemeManager {
public:
    static ThemeManager& Instance();

    // Null until one is set.
    const Theme* theme() const { return _theme; }

    // Raises the event even when it is the same theme.
    void SetTheme(const Theme* theme);
    void ForceRefresh() { SetTheme(_theme); }

    engine::Event<const Theme*> OnChangeTheme;

private:
    const Theme* _theme = nullptr;
};

}  // namespace dashmere
