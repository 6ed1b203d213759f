#pragma once

#include <string>

#include "engine/assets/Model.h"

namespace engine {

// Reads a binary glTF file from the content, mirroring x to bring it into the game's left-handed space.
// Throws `ContentError`.
Model ReadGltf(const std::string& path);

}  // namespace engine
