#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "engine/base/Ref.h"
#include "engine/base/maths/Maths.h"

namespace engine {

class Object;

// What a message sent by name may carry. A component receives the names that it lists in its `Describe`.
using MessageArgument = std::variant<std::monostate, bool, int, float, std::string, Vec2, Ref<Object>>;

}  // namespace engine
