/*
 * Gives a run's speed as a ramp over time and mixes a ridden board's own ramp into it. Speed
 * weighs the two ramps by boost, and BlendBoost moves boost and the camera's breadth together in
 * one routine, telling the game the new speed at each step. Deactivating keeps the board's choice,
 * because the way back down to 0 still needs it.
 */
#include "core/SpeedRamp.h"

#include "common/motion/pTween.h"
#include "core/Game.h"
#include "core/camera/CharacterCamera.h"
#include "core/character/Running.h"
#include "engine/render/Camera.h"

namespace dashmere {

using namespace engine;

ENGINE_COMPONENT(SpeedRamp);

void SpeedInfo::Describe(Fields<SpeedInfo>& fields) {
    fields.Optional("min", &SpeedInfo::min);
    fields.Optional("max", &SpeedInfo::max);
    fields.Optional("rampUpDuration", &SpeedInfo::rampUpDuration);
}

void SpeedRamp::Describe(Fields<SpeedRamp>& fields) {
    fields.Required("speed", &SpeedRamp::originalSpeed);
    fields.Required("highSpeedInfo", &SpeedRamp::highSpeedInfo);
    fields.Optional("highSpeedFOV", &SpeedRamp::highSpeedFOV);
    fields.Required("board21SpeedInfo", &SpeedRamp::board21SpeedInfo);
    fields.Optional("board21SpeedFOV", &SpeedRamp::board21SpeedFOV);
    fields.Optional("trasitionTime", &SpeedRamp::trasitionTime);
}

void SpeedRamp::Restart() {
    // A blend still running would write boost again after it has been cleared below.
    StopAllRoutines();
    speed = originalSpeed;
    boost = 0;
}

float SpeedRamp::Speed(float t) const {
    const SpeedInfo& board = selectedBoardSpeedInfo ? *selectedBoardSpeedInfo : speed;
    // A rampUpDuration of 0 goes straight to the top without a division. With 110 to 220 over 200
    // seconds and no boost, t = 50 gives a progress of 0.25 and a speed of 137.5.
    const float progress = t < speed.rampUpDuration ? t / speed.rampUpDuration : 1;
    return Lerp(Lerp(speed.min, board.min, boost), Lerp(speed.max, board.max, boost), progress);
}

void SpeedRamp::ActivateHighSpeed(std::string_view type) {
    if (type == "board11") {
        selectedBoardSpeedInfo = highSpeedInfo;
        selectedBoardSpeedFOV = highSpeedFOV;
    } else if (type == "board21") {
        selectedBoardSpeedInfo = board21SpeedInfo;
        selectedBoardSpeedFOV = board21SpeedFOV;
    }
    BlendBoost(1);
}

void SpeedRamp::DeactivateHighSpeed() {
    BlendBoost(0);
}

// A blend takes over from the one before it. It runs on this component, where no death or revive cuts it short.
void SpeedRamp::BlendBoost(float target) {
    if (!selectedBoardSpeedInfo) return;

    const Ref<Game> game = Game::Instance();
    const Ref<CharacterCamera> camera = game->characterCamera;
    const float fovStart = camera->breadth();
    const float fovEnd = game->running->cameraFOV + target * selectedBoardSpeedFOV;
    StopAllRoutines();
    // The blend sets out from the boost reached so far, so one that takes over half-way starts
    // there and not at 0 or 1.
    Start(pTween::To(trasitionTime, [=, this, from = boost](float t) {
        boost = Lerp(from, target, t);
        game->OnSpeedChanged(Speed(game->GetDuration()));
        camera->SetBreadth(Lerp(fovStart, fovEnd, t));
    }));
}

}  // namespace dashmere
