#pragma once

#include <memory>
#include <optional>

#include "common/motion/SmoothDamp.h"
#include "engine/scene/content/Fields.h"

namespace dashmere {

class Character;
class Curve;

struct RunningCameraSettings {
    static void Describe(engine::Fields<RunningCameraSettings>& fields);

    // From the point that the camera follows: where it stands, and how far above that point it looks.
    engine::Vec3 cameraOffset{0, 33, -33};
    float cameraAimOffset = 20;

    // In degrees, before it is divided by the aspect ratio.
    float cameraFOV = 60;

    // How far the camera has dipped in the middle of a tunnel.
    float tunnelDelta = -20;

    // Smoothing times.
    float cameraOffsetSmoothDuration = 0.5f;
    float smoothCameraXDuration = 0.05f;
    float ySmoothDuration = 0.1f;
    float ySmoothDurationPogostick = 0.1f;

    // How long the camera takes to come down from flight height and from above it, and how much faster that goes
    // once the runner has landed.
    float transitionTimeJetpack = 1;
    float transitionTimeMax = 1;
    float speedupTransitionTime = 5;
};

// Works out where the camera belongs behind a running runner. It keeps its height through a plain jump, rises half-way
// with a high one, follows every drop, and stays under a tunnel's roof.
class RunningCamera {
public:
    explicit RunningCamera(const RunningCameraSettings& settings);
    ~RunningCamera();

    // Takes over from whoever had the camera.
    void Begin(const Character& character);
    void StartTunnel(double z, float tunnelLength);
    void Follow(Character& character);

private:
    // The way down from a flight.
    struct Transition {
        float length;
        double startHeightAboveRunner;
        double startHeightAboveTarget;
        float time = 0;
    };

    float WantedHeight(const Character& character) const;
    void EaseFromFlight(Character& character);

    const RunningCameraSettings& settings;
    SmoothDampVector3 offset;
    SmoothDampFloat aimOffset;
    SmoothDampFloat x;
    SmoothDampFloat y;
    std::optional<Transition> transition;

    double tunnelStartZ = 0;
    std::unique_ptr<Curve> offsetDeltaCurve;
};

}  // namespace dashmere
