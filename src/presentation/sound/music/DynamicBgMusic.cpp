/*
 * Plays a master clip under several layers that come and go at random. Each layer has an endless
 * routine: it takes a clip that no source holds, joins the master at its current position, fades
 * in, plays, fades out and rests. The layers share masterSource as their clock and audioSources as
 * the record of clips in use.
 */
#include "presentation/sound/music/DynamicBgMusic.h"

#include <algorithm>

#include "common/motion/pTween.h"
#include "engine/base/Log.h"
#include "engine/base/time/DateTime.h"
#include "presentation/sound/AudioSourceExtensions.h"

namespace dashmere {

using namespace engine;

ENGINE_COMPONENT(DynamicBgMusic);

void DynamicBgMusic::Describe(Fields<DynamicBgMusic>& fields) {
    fields.Required("audioClips", &DynamicBgMusic::audioClips);
    fields.Required("masterClip", &DynamicBgMusic::masterClip);
    fields.Optional("masterSourceVolume", &DynamicBgMusic::masterSourceVolume);
    fields.Optional("minFadeTime", &DynamicBgMusic::minFadeTime);
    fields.Optional("maxFadeTime", &DynamicBgMusic::maxFadeTime);
    fields.Optional("minPlayingTime", &DynamicBgMusic::minPlayingTime);
    fields.Optional("maxPlayingTime", &DynamicBgMusic::maxPlayingTime);
    fields.Optional("minPauseTime", &DynamicBgMusic::minPauseTime);
    fields.Optional("maxPauseTime", &DynamicBgMusic::maxPauseTime);
    fields.Optional("minPlayingVolume", &DynamicBgMusic::minPlayingVolume);
    fields.Optional("maxPlayingVolume", &DynamicBgMusic::maxPlayingVolume);
}

void DynamicBgMusic::OnCreate() {
    // The clock as seed gives a different sequence at each start.
    random = RandomGenerator(static_cast<std::uint64_t>(DateTime::UtcNow().ticks()));
    masterSource = AudioSourceExtensions::Add(object(), masterClip, masterSourceVolume, true);
    masterSource->Play();
    // Without clips there is nothing to pick from, so the master plays alone.
    if (audioClips.empty()) return;

    for (int i = 0; i < LAYERS; ++i) {
        // Volume 0 lets the first fade rise from silence. Two layers may pick the same clip here,
        // but each looks for a free one before it plays.
        audioSources.push_back(AudioSourceExtensions::Add(object(), Pick(audioClips), 0, true));
    }
    // The routines start in a second loop because TakeFreeClip looks at every layer, so all of
    // them must exist first.
    for (const Ref<AudioSource>& layer : audioSources) Start(PlayLayer(layer));
}

Routine DynamicBgMusic::PlayLayer(Ref<AudioSource> layer) {
    while (true) {
        TakeFreeClip(*layer);
        // Joining at the master's sample keeps the layer in time with it. The position is set
        // after the clip is chosen, so that it applies to the new one.
        layer->SetTimeSamples(masterSource->timeSamples());
        layer->Play();
        co_await FadeLayer(layer, random.Range(minPlayingVolume, maxPlayingVolume));
        co_await Seconds(random.Range(minPlayingTime, maxPlayingTime));
        co_await FadeLayer(layer, 0);
        co_await Seconds(random.Range(minPauseTime, maxPauseTime));
    }
}

Routine DynamicBgMusic::FadeLayer(Ref<AudioSource> layer, float volume) {
    // The fade begins at the layer's present volume, so the same call serves both directions. The
    // lambda keeps its own copy of layer because the tween runs on after this method has returned.
    return pTween::To(random.Range(minFadeTime, maxFadeTime), layer->volume, volume,
                      [layer](float now) { layer->volume = now; });
}

void DynamicBgMusic::TakeFreeClip(AudioSource& layer) {
    std::vector<Clip> free = audioClips;
    // The layer's own clip is removed too, so it changes clips whenever another is free. With
    // clips A to E and sources holding A, B and C, the choice is between D and E. A resting layer
    // still counts as holding its clip.
    for (const Ref<AudioSource>& source : audioSources) std::erase(free, source->clip);
    if (free.empty()) {
        Log::Warning("DynamicBgMusic: every clip is in use, so a layer keeps the one it has.");
    } else {
        layer.clip = Pick(free);
    }
}

}  // namespace dashmere
