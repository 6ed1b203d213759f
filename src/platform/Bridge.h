#pragma once

#include "engine/base/Services.h"
#include "engine/scene/Component.h"

namespace dashmere {

// Makes a top-level object with that component, which lasts as long as the application. Native services address their
// bridges by the name of the object.
template <class Bridge>
engine::Ref<Bridge> CreateBridge(const char* name) {
    const engine::Ref<engine::Object> object = engine::Object::Create(name);
    object->KeepAcrossScenes();
    return object->AddComponent<Bridge>();
}

// Where a manager that makes its own object remembers itself.
template <class Manager>
engine::Ref<Manager>& InstanceSlot() {
    return engine::Service<engine::Ref<Manager>>();
}

}  // namespace dashmere
