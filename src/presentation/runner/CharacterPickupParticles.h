#pragma once

#include <vector>

#include "engine/animation/KeyframeCurve.h"
#include "presentation/sound/AudioClipInfo.h"

namespace dashmere {

// The sound and the flash of a pickup. Coins along a jump's arc climb a scale, and those of a flight glide upwards.
class CharacterPickupParticles final : public engine::Component {
public:
    struct EffectDetails {
        static void Describe(engine::Fields<EffectDetails>& fields);

        engine::Ref<engine::Object> target;
        float duration = 0.05f;
        engine::KeyframeCurve scaleCurve;
    };

    static void Describe(engine::Fields<CharacterPickupParticles>& fields);

    // The pickup's height decides the note.
    void PickedUpCoin(const engine::Component& pickup);
    void PickedUpPowerUp();

    // The flash without the sound.
    void PickedUpDefaultPowerUp();

    // The coin flash's object, and the place where content puts it.
    engine::Ref<engine::Object> CoinEFX;
    engine::Vec3 coinEfxOffset{0};

    AudioClipInfo CoinPickup, PowerUpPickup;

private:
    void OnCreate() override;
    void OnStart() override;

    void OnJetpackStop() { flyWay = 0; }
    float NextCoinPitch(float height);
    static engine::Routine EffectCoroutine(EffectDetails details);

    // In semitones; 12 is the clip's own pitch.
    std::vector<int> pentatonicScale{12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28};
    engine::KeyframeCurve compressCurve;
    EffectDetails coinEffect, powerupEffect;

    std::size_t coinStairway = 0;
    int flyWay = 0;
};

}  // namespace dashmere
