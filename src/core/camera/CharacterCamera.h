#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Camera;
}

namespace dashmere {

// Puts the game's camera where the current character state wants it, after everything else in the frame has moved.
// While it is disabled the camera stays where it is, or goes with its parent's animation.
class CharacterCamera final : public engine::Component {
public:
    static CharacterCamera& Instance();

    engine::Camera& camera() const;

    void Shake();

    // Widens the field of view by `multiplier` and narrows it again.
    void FOVGip(float time, float multiplier);

    // The game sets the view by its field of view times the camera's aspect, which keeps the width of the track in
    // sight at any shape of screen. A screen that changes shape keeps the breadth last set.
    float breadth() const;
    void SetBreadth(float breadth);

    // On a screen taller than 9:16 the stage can keep its foot where 9:16 has it, so that the extra height shows more
    // above rather than more floor below: `share` 1 does so in full, 0 leaves the picture centred on the camera's axis.
    void SetTallScreenLift(float share);

    engine::PreciseVec3 position{0};
    engine::PreciseVec3 target{0};

    // Forward, in units a second, as of the last placement.
    float speed = 0;

private:
    void OnCreate() override;
    void LateUpdate() override;
    void KeepBreadth();
    void ApplyTallScreenLift();

    double lastZ = 0;
    engine::Vec3 shake{0};
    // The aspect that the field of view was last set for; 0 until it is.
    float _aspect = 0;
    float _tallScreenLift = 0;
    bool _isShifted = false;
};

}  // namespace dashmere
