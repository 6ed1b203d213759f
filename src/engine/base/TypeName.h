#pragma once

#include <string>
#include <typeinfo>

namespace engine {

// A type's name as it is written in the source, without its namespace.
std::string TypeName(const std::type_info& type);

}  // namespace engine
