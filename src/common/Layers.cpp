/*
 * A Layers looks its numbers up while it is constructed, so a change of the layer names shows only
 * after Init provides a new one.
 */
#include "common/Layers.h"

#include "engine/base/Log.h"
#include "engine/base/Services.h"
#include "engine/scene/LayerMask.h"

namespace dashmere {

const Layers& Layers::Instance() {
    return engine::Service<Layers>();
}

void Layers::Init() {
    engine::ProvideNew<Layers>();
}

int Layers::FindLayer(std::string_view name) {
    const int layer = engine::LayerNumber(name);
    if (layer == -1) engine::Log::Error("Could not find layer '{}'.", name);
    return layer;
}

}  // namespace dashmere
