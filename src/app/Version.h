#pragma once

namespace dashmere {

// The version that CMakeLists.txt gives the project.
const char* Version();

}  // namespace dashmere
