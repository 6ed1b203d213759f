#pragma once

#include <string>
#include <string_view>

#include "engine/base/text/Text.h"

namespace dashmere {

// A person's name on one line, and short enough not to shrink past reading. Its label must have markup off.
inline std::string ShownName(std::string_view name) {
    constexpr int LONGEST = 18;
    return engine::FirstCharacters(engine::ReplaceAll(name, "\n", " "), LONGEST);
}

}  // namespace dashmere
