#pragma once

#include <memory>

#include "common/motion/SmoothDamp.h"
#include "core/ActivePowerup.h"
#include "core/character/CharacterState.h"

namespace dashmere {

// What the jetpack and the pogo stick share: the runner is carried above the track and can only change lane.
class Flight : public CharacterState {
public:
    static void Describe(engine::Fields<Flight>& fields);

    bool PauseActiveModifiers() const override { return true; }
    void HandleSwipe(SwipeDir swipeDir) override;

    // From take-off to landing.
    bool isActive = false;

    PowerupType powerType;
    std::shared_ptr<ActivePowerup> Powerup;

    // The distance that a lane change takes.
    float characterChangeTrackLength = 60;

    engine::Event<> OnStop;

protected:
    explicit Flight(PowerupType type) : powerType(type) {}

    // A subclass that overrides it calls it.
    void OnCreate() override;

    // The run was quit in the air. Unlike a landing, it resumes nothing and changes no state.
    virtual void Abandon() = 0;

    void LeaveGround();

    // Lets the runner drop, after a hop of that height, and resumes the paused effects.
    void ReturnToRunning(float hopHeight);

    // Takes the player's input and moves the runner's track position on.
    static void Advance(float speed);

    // Puts the runner at that height over its track position, counts its metres and lays track ahead.
    static engine::PreciseVec3 PlaceRunner(float height);

    // The camera's x in this frame, which trails that share of the runner's.
    float FollowSideways(float share);

    float cameraAimOffset = 20;

private:
    void OnTopMenu();

    float smoothCameraXDuration = 0.05f;
    SmoothDampFloat _cameraX;
};

}  // namespace dashmere
