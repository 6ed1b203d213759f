#pragma once

#include "engine/animation/KeyframeCurve.h"
#include "world/powerups/flight/Flight.h"

namespace dashmere {

class PogostickCoinsManager;

// One long, high leap through rows of coins, with a mystery box at its end.
class PogoStick final : public Flight {
public:
    PogoStick() : Flight(PowerupType::pogostick) {}
    static PogoStick& Instance();
    static void Describe(engine::Fields<PogoStick>& fields);

    engine::Routine Begin() override;

    // Ends the jump where it is, for another flight to take over.
    void StopHack();

    engine::Ref<PogostickCoinsManager> coinsManager;

    engine::Event<> OnStart;
    engine::Event<> OnHangtime;

private:
    // Where the camera was at take-off.
    struct CameraStart {
        float height;
        engine::Vec3 fromRunner;
        engine::Vec3 fromTarget;
    };

    void OnCreate() override;
    void Abandon() override { PackAway(); }

    void TakeOff();
    void LayRewards(double startZ);
    float ArcHeight(float progress) const { return jumpCurve.Evaluate(progress) * jumpHeight; }
    void PlaceCamera(const CameraStart& start, engine::PreciseVec3 runner, float progress);
    void PackAway();

    float jumpHeight = 95;
    float jumpDistance = 800;

    // Over the jump's progress: the share of `jumpHeight`, and how far the camera's height and aim have caught up.
    engine::KeyframeCurve jumpCurve;
    engine::KeyframeCurve cameraCurve;
    engine::KeyframeCurve cameraAimFollowCurve;

    // The progress by which the runner has joined the arc, and that of its top.
    float fadeInPosition = 0.1f;
    float hangtimePosition = 0.5f;

    // The height of the hop that the jump ends with.
    float finalJumpSpeed = 0;

    // The jump is cut into `rows` slots, and those strictly between these two get coins.
    int rows = 5;
    int startRowPosition = 1;
    int endRowPosition = 1;

    engine::Ref<engine::Object> mysteryBoxPrefab;
    engine::Ref<engine::Object> _mysteryBox;
    bool reachedHangtime = false;
};

}  // namespace dashmere
