#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/base/maths/Random.h"

namespace dashmere {

// Ambient music: a base loop, over which layers come and go in time with it, each with a clip that no other holds.
class DynamicBgMusic final : public engine::Component {
public:
    static void Describe(engine::Fields<DynamicBgMusic>& fields);

private:
    using Clip = std::shared_ptr<engine::AudioClip>;

    static constexpr int LAYERS = 5;

    void OnCreate() override;

    engine::Routine PlayLayer(engine::Ref<engine::AudioSource> layer);
    engine::Routine FadeLayer(engine::Ref<engine::AudioSource> layer, float volume);
    void TakeFreeClip(engine::AudioSource& layer);
    Clip Pick(const std::vector<Clip>& clips) {
        return clips[static_cast<std::size_t>(random.Range(0, static_cast<int>(clips.size())))];
    }

    std::vector<Clip> audioClips;
    Clip masterClip;
    float masterSourceVolume = 0.2f;
    float minFadeTime = 8, maxFadeTime = 16;
    float minPlayingTime = 4, maxPlayingTime = 10;
    float minPauseTime = 0, maxPauseTime = 4;
    float minPlayingVolume = 0.3f, maxPlayingVolume = 0.6f;

    // Not the game's generator: what the player meets on the track must not depend on the sounds behind it.
    engine::RandomGenerator random;

    engine::Ref<engine::AudioSource> masterSource;
    std::vector<engine::Ref<engine::AudioSource>> audioSources;
};

}  // namespace dashmere
