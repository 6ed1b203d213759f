/*
 * Answers a pickup with a sound and a brief flash. A coin's pitch depends on its height and on the
 * coins before it: one counter climbs along arcs, another through a flight, and a coin of one kind
 * resets the other's counter. The flash is a tween that scales and darkens an object set in
 * content, then hides it.
 */
#include "presentation/runner/CharacterPickupParticles.h"

#include <algorithm>
#include <cmath>

#include "common/motion/pTween.h"
#include "engine/base/maths/Random.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "presentation/sound/So.h"
#include "world/powerups/flight/Jetpack.h"

namespace dashmere {

using namespace engine;

namespace {

constexpr float FLIGHT_HEIGHT = 80;
// The flight coins that take compressCurve from 0 to 1: the 25th, with flyWay at 24, reads it at
// 0.5.
constexpr float COINS_ALONG_THE_CURVE = 48;
constexpr float GROUND_HEIGHT = 0.1f;

// The heights of platforms and roofs, each between its two bounds.
constexpr std::pair<float, float> FLAT_HEIGHTS[] = {
    {8.795f, 8.805f}, {9.95f, 10.05f}, {28.95f, 29.05f}, {34.95f, 35.05f}};

// The bounds are exclusive: 10 lies in the second band, while 9.5 lies in none and so counts as
// part of an arc.
bool LiesOnTheFlat(float height) {
    return height < GROUND_HEIGHT ||
           std::ranges::any_of(FLAT_HEIGHTS, [&](auto band) { return height > band.first && height < band.second; });
}

}  // namespace

ENGINE_COMPONENT(CharacterPickupParticles);

void CharacterPickupParticles::EffectDetails::Describe(Fields<EffectDetails>& fields) {
    fields.Required("target", &EffectDetails::target);
    fields.Optional("duration", &EffectDetails::duration);
    fields.Required("scaleCurve", &EffectDetails::scaleCurve);
}

void CharacterPickupParticles::Describe(Fields<CharacterPickupParticles>& fields) {
    fields.Optional("CoinPickup", &CharacterPickupParticles::CoinPickup);
    fields.Optional("PowerUpPickup", &CharacterPickupParticles::PowerUpPickup);
    fields.Optional("pentatonicScale", &CharacterPickupParticles::pentatonicScale);
    fields.Optional("compressCurve", &CharacterPickupParticles::compressCurve);
    fields.Required("coinEffect", &CharacterPickupParticles::coinEffect);
    fields.Required("powerupEffect", &CharacterPickupParticles::powerupEffect);
}

void CharacterPickupParticles::OnCreate() {
    CoinEFX = coinEffect.target;
    coinEfxOffset = CoinEFX->localPosition();
}

void CharacterPickupParticles::OnStart() {
    // The stop resets flyWay, so the next flight glides from the start even if no low coin came
    // between.
    if (const auto jetpack = SceneInstance<Jetpack>())
        jetpack->OnStop.Add(this, &CharacterPickupParticles::OnJetpackStop);
}

void CharacterPickupParticles::PickedUpCoin(const Component& pickup) {
    CoinPickup.minPitch = CoinPickup.maxPitch = NextCoinPitch(pickup.object().position().y);
    So::Instance().playSound(CoinPickup);
    Start(EffectCoroutine(coinEffect));
}

float CharacterPickupParticles::NextCoinPitch(float height) {
    if (height > FLIGHT_HEIGHT) {
        coinStairway = 0;
        // The curve's value is in octaves: 0 keeps the clip's own pitch and 1 doubles it.
        return std::exp2(compressCurve.Evaluate(static_cast<float>(flyWay++) / COINS_ALONG_THE_CURVE));
    }
    flyWay = 0;
    // A coin on the flat returns to step 0, an arc coin climbs one step, and a long arc stays on
    // the last.
    coinStairway = LiesOnTheFlat(height) ? 0 : std::min(coinStairway + 1, pentatonicScale.size() - 1);
    // Semitones to a pitch factor: 12 gives 2 / 2 = 1, and 24 gives 4 / 2 = 2, an octave up.
    return std::exp2(static_cast<float>(pentatonicScale.at(coinStairway)) / 12) / 2;
}

void CharacterPickupParticles::PickedUpPowerUp() {
    So::Instance().playSound(PowerUpPickup);
    PickedUpDefaultPowerUp();
}

void CharacterPickupParticles::PickedUpDefaultPowerUp() {
    Start(EffectCoroutine(powerupEffect));
}

Routine CharacterPickupParticles::EffectCoroutine(EffectDetails details) {
    Object& flash = *details.target;
    flash.SetLocalRotation(flash.localRotation() * AngleAxis(Random::Range(0.0f, 360.0f), FORWARD));
    // The details are captured by value because the tween outlives this call.
    return pTween::To(details.duration, [details, renderer = flash.GetComponent<Renderer>()](float t) {
        renderer->SetEnabled(t < 1);
        renderer->sharedMaterial()->SetColor("_MainColor", Lerp(WHITE, BLACK, t));
        details.target->SetLocalScale(Vec3(details.scaleCurve.Evaluate(t)));
    });
}

}  // namespace dashmere
