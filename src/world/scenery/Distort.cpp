/*
 * Hands one bend vector to the global render settings and to each listed material, once, at
 * creation.
 */
#include "world/scenery/Distort.h"

#include "engine/render/RenderSettings.h"
#include "engine/render/materials/Material.h"

namespace dashmere {

ENGINE_COMPONENT(Distort);

void Distort::Describe(engine::Fields<Distort>& fields) {
    fields.Optional("materials", &Distort::materials);
    fields.Optional("distortion", &Distort::distortion);
}

void Distort::OnCreate() {
    // Distortion is set in hundredths: a y of -5 bends by -0.05.
    const engine::Vec4 bend(distortion / 100.0f, 0);
    engine::RenderSettings::Instance().globals.SetVector(engine::RenderSettings::BEND, bend);
    for (const auto& material : materials) material->SetVector(engine::RenderSettings::BEND, bend);
}

}  // namespace dashmere
