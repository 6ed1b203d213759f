/*
 * Creates audio sources with their settings in place and fades them out frame by frame.
 */
#include "presentation/sound/AudioSourceExtensions.h"

#include <algorithm>

#include "engine/base/time/Time.h"

namespace dashmere {

using namespace engine;

Ref<AudioSource> AudioSourceExtensions::Add(Object& object, std::shared_ptr<AudioClip> clip, float volume, bool loop) {
    return object.AddComponent<AudioSource>([&](AudioSource& source) {
        source.clip = std::move(clip);
        source.volume = volume;
        source.loop = loop;
    });
}

Routine AudioSourceExtensions::fadeOut(Ref<AudioSource> source, float duration, std::function<void()> onComplete) {
    const float startVolume = source->volume;
    while (source && source->volume > 0) {
        // The step comes from the starting volume, so the fall is even: from 0.8 over 2 seconds, a
        // frame of 0.5 seconds takes off 0.2. A duration of 0 silences at once.
        source->volume = duration > 0 ? std::max(source->volume - Time::Delta() * startVolume / duration, 0.0f) : 0;
        co_await NextFrame();
    }
    // Runs too when the source has gone before the fade is over.
    if (onComplete) onComplete();
}

}  // namespace dashmere
