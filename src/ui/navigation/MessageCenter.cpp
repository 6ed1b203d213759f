/*
 * Finds the scene's MessageCenter and delivers button messages through it. OnCreate stores the
 * component as soon as it exists; Instance searches the scene only when nothing is stored yet, and
 * Relay uses the centre's object when a sender has no target.
 */
#include "ui/navigation/MessageCenter.h"

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"

namespace dashmere {
namespace {

struct StoredCenter {
    engine::Ref<MessageCenter> instance;
};

engine::Ref<MessageCenter>& Stored() {
    return engine::Service<StoredCenter>().instance;
}

}  // namespace

ENGINE_COMPONENT(MessageCenter);

engine::Ref<MessageCenter> MessageCenter::Instance() {
    if (IsInstanced()) return Stored();
    engine::Log::Info("Instance requested before being instantiated");
    Stored() = engine::Scene::Find<MessageCenter>();
    if (!Stored()) engine::Log::Error("MessageCenter not found in the scene.");
    return Stored();
}

bool MessageCenter::IsInstanced() {
    return static_cast<bool>(Stored());
}

void MessageCenter::Relay(engine::Ref<engine::Object>& target, std::string_view message, engine::Object& sender) {
    // The reference belongs to the caller, so the centre's object stays in it and the sender's
    // later messages skip this step.
    if (!target && IsInstanced()) target = Instance()->object();
    if (!target) return engine::Log::Error("MessageCenter called but not instanced.");
    target->Broadcast(message, engine::Ref<engine::Object>(sender));
}

void MessageCenter::OnCreate() {
    Stored() = this;
}

}  // namespace dashmere
