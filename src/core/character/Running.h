#pragma once

#include <deque>

#include "core/camera/RunningCamera.h"
#include "core/character/CharacterState.h"

namespace dashmere {

class Character;
class Game;

// The ordinary state: the runner is on foot or on a board, under gravity, with the camera behind.
class Running final : public CharacterState, public RunningCameraSettings {
public:
    // The surface under the runner.
    ENGINE_NESTED_ENUM(RunPositions, ground, station, train, movingTrain, air);

    static void Describe(engine::Fields<Running>& fields);
    static Running& Instance();

    engine::Routine Begin() override;
    void HandleSwipe(SwipeDir swipeDir) override;
    void HandleCriticalHit() override;
    void HandleDoubleTap() override;

    // The camera dips over the tunnel's length, and needs no word of its end.
    void StartTunnel(float tunnelLength);
    void EndTunnel() {}

    RunPositions currentRunPosition = RunPositions::ground;

private:
    void OnCreate() override;

    void PrepareModel() const;
    void ChangeTrack(int movement) const;
    void UpdateGroundTag();
    void LandedOnTrain(const engine::Ref<engine::Collider>& trainCollider);
    void UpdateInAirRunPosition();
    void UpdateRunStateMeters() const;

    // The distance over which a lane change completes.
    float characterChangeTrackLength = 30;
    int GrindedTrainsBufferSize = 5;

    engine::Ref<Game> game;
    engine::Ref<Character> character;
    RunningCamera camera{*this};
    std::deque<engine::Ref<engine::Collider>> GrindedTrains;
};

}  // namespace dashmere
