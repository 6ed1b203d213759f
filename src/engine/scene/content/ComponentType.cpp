/*
 * Keeps the table from component names to the types that make and describe them.
 */
#include "engine/scene/content/ComponentType.h"

#include <stdexcept>
#include <string>
#include <unordered_map>

namespace engine {
namespace {

// Filled before `main` and only read afterwards.
std::unordered_map<std::string_view, const ComponentType*>& Registry() {
    // Created on first use, so registrations from static initializers in other source files work
    // in whatever order those run.
    static std::unordered_map<std::string_view, const ComponentType*> types;
    return types;
}

}  // namespace

bool ComponentType::Register(std::string_view name, const ComponentType& type) {
    // The table keeps a view of the name and the address of the type, so both must last as long as
    // it does.
    if (!Registry().emplace(name, &type).second)
        throw std::logic_error("Two components are named " + std::string(name));
    return true;
}

const ComponentType* ComponentType::Named(std::string_view name) {
    const auto found = Registry().find(name);
    return found == Registry().end() ? nullptr : found->second;
}

}  // namespace engine
