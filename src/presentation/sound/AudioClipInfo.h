#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"

namespace dashmere {

// A sound effect, with the ranges from which each playback draws its pitch and volume.
struct AudioClipInfo {
    static void Describe(engine::Fields<AudioClipInfo>& fields);

    // A map of the fields, or just the clip's name.
    static AudioClipInfo FromContent(const engine::Value& value);

    std::shared_ptr<engine::AudioClip> Clip;
    float minPitch = 0.8f, maxPitch = 1.1f;
    float minVolume = 0.5f, maxVolume = 0.7f;
    engine::AudioRolloffMode Rollof = engine::AudioRolloffMode::Linear;
};

// A looping sound that winds up and down, with the ranges from which each start and stop draws.
struct AudioLoopInfo {
    static void Describe(engine::Fields<AudioLoopInfo>& fields);

    std::vector<std::shared_ptr<engine::AudioClip>> clips;
    float minStartTime = 0.4f, maxStartTime = 3;
    float minStartPitch = 0, maxStartPitch = 0.5f;
    float minStartVolume = 0, maxStartVolume = 0;
    float minTargetPitch = 0.8f, maxTargetPitch = 1.1f;
    float minTargetVolume = 0.5f, maxTargatVolume = 0.7f;
    float minStopTime = 0.4f, maxStopTime = 3;
    float minStopPitch = 0, maxStopPitch = 0.5f;
    engine::AudioRolloffMode Rollof = engine::AudioRolloffMode::Linear;
};

}  // namespace dashmere
