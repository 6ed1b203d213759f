#include "common/Utils.h"

#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/base/TypeName.h"

namespace dashmere {

using engine::Log;
using engine::TypeName;

std::string Utils::GetLongName(const engine::Ref<engine::Object>& object) {
    return object ? object->Path() : std::string();
}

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
