#pragma once

#include "engine/animation/KeyframeCurve.h"
#include "world/powerups/flight/Flight.h"

namespace engine {
class ParticleSystem;
}

namespace dashmere {

class InAirCoinsManager;

// A fast flight high over the track, along a trail of coins. A head start is the same flight without the coins.
class Jetpack final : public Flight {
public:
    struct FlyAheadInfo {
        static void Describe(engine::Fields<FlyAheadInfo>& fields);

        // How far the camera is on its way to its flying place, over the climb.
        engine::KeyframeCurve cameraMovement;
    };

    Jetpack() : Flight(PowerupType::jetpack) {}
    static Jetpack& Instance();
    static void Describe(engine::Fields<Jetpack>& fields);

    engine::Routine Begin() override;

    void ActivateLongHeadstart() { activateLongHeadstart = true; }
    void ResetMegaheadstart();

    // Whoever starts a head start sets these, and `powerType`.
    bool headStart = false;
    float headStartDistance = 0;
    float headStartSpeed = 100;

    // Set throughout a flight, which bars the mega head start.
    bool canActivateLongHeadstart = false;
    bool activateLongHeadstart = false;

    engine::Ref<InAirCoinsManager> coinsManager;

    // With whether it is a head start.
    engine::Event<bool> OnStart;
    engine::Event<> OnFlyAheadStart;

    // With the climb's progress from 0 to 1.
    engine::Event<float> OnFlyAheadUpdate;
    engine::Event<> LongHeadstartReady;

private:
    void Abandon() override;

    void TakeOff();
    void PlanFlight();
    engine::Routine Climb();
    void BreakThroughCeiling();
    engine::Routine FlyLevel();
    void PlaceCamera(engine::PreciseVec3 runner, engine::Vec3 offset, float aimHeight);
    void Land();

    engine::Vec3 cameraOffset{0, 33, -33};

    // The flight's speed as a multiple of the level's.
    float speedup = 2;
    float flyHeight = 95;
    float flyAheadDuration = 1.5f;
    FlyAheadInfo flyAhead;

    // A runner who climbs above this height in a tunnel bursts through its roof.
    float hitCeilingZPosition = 10;
    engine::Ref<engine::ParticleSystem> ceilingBrickExpolsion;

    // The gap between the climb and the first coin.
    float coinOffset = 200;
    float stopBeforeLandingChunkDistance = 50;

    float jetpackSpeed = 0;
    float extendedFlyDuration = 0;
};

}  // namespace dashmere
