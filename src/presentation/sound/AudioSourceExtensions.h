#pragma once

#include <functional>
#include <memory>

#include "engine/audio/AudioSource.h"

namespace dashmere {

class AudioSourceExtensions {
public:
    // Adds a source to the object, ready to play that clip.
    static engine::Ref<engine::AudioSource> Add(engine::Object& object, std::shared_ptr<engine::AudioClip> clip,
                                                float volume, bool loop = false);

    // Lowers the volume evenly to nothing, in game time.
    static engine::Routine fadeOut(engine::Ref<engine::AudioSource> source, float duration,
                                   std::function<void()> onComplete = {});
};

}  // namespace dashmere
