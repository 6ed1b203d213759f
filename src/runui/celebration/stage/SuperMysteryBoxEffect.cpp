/*
 * Plays a set of particle systems and fades the tint of a set of glow renderers in and out
 * together. StartEffect and StopEffect flip one flag and act on the particles at once, while
 * Update moves the fade factor towards the flag's side frame by frame. OnCreate has to read the
 * base colours before its call to ApplyGlow, which overwrites them in the materials.
 */
#include "runui/celebration/stage/SuperMysteryBoxEffect.h"

#include <cmath>

#include "engine/base/time/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/materials/Material.h"

namespace dashmere {

namespace {

constexpr const char* GLOW_MATERIAL_COLOR_NAME = "_TintColor";
constexpr float GLOW_ANI_SPEED = 0.5f;

}  // namespace

ENGINE_COMPONENT(SuperMysteryBoxEffect);

void SuperMysteryBoxEffect::Describe(engine::Fields<SuperMysteryBoxEffect>& fields) {
    fields.Optional("particleSystems", &SuperMysteryBoxEffect::particleSystems);
    fields.Optional("glowRenderers", &SuperMysteryBoxEffect::glowRenderers);
}

void SuperMysteryBoxEffect::OnCreate() {
    for (const auto& particles : particleSystems) particles->playOnAwake = false;
    for (const auto& glow : glowRenderers)
        _glowBaseColors.push_back(glow->material()->GetColor(GLOW_MATERIAL_COLOR_NAME));
    ApplyGlow();
}

void SuperMysteryBoxEffect::StartEffect() {
    _glowShouldBeOn = true;
    for (const auto& particles : particleSystems) particles->Play();
}

void SuperMysteryBoxEffect::StopEffect() {
    _glowShouldBeOn = false;
    for (const auto& particles : particleSystems) particles->Stop();
}

void SuperMysteryBoxEffect::SetVisible(bool isVisible) {
    object().SetActive(isVisible);
    // The flag outlasts hiding, so only an effect that was running starts its particles again.
    if (isVisible && _glowShouldBeOn) StartEffect();
}

void SuperMysteryBoxEffect::Update() {
    const float step = GLOW_ANI_SPEED * engine::Time::Delta();
    _glowAniFactor = engine::Clamp01(_glowAniFactor + (_glowShouldBeOn ? step : -step));
    ApplyGlow();
}

void SuperMysteryBoxEffect::ApplyGlow() const {
    // A half cosine softens both ends of the fade: a factor of 0.25 gives about 0.15, 0.5 gives
    // 0.5 and 1 gives 1.
    const float strength = (1 - std::cos(engine::PI * _glowAniFactor)) / 2;
    for (std::size_t index = 0; index < glowRenderers.size(); ++index) {
        glowRenderers[index]->material()->SetColor(GLOW_MATERIAL_COLOR_NAME,
                                                   Lerp(engine::CLEAR, _glowBaseColors[index], strength));
    }
}

}  // namespace dashmere
