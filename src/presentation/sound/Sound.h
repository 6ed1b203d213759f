#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"

namespace dashmere {

class So;

// One player of the sound pool, on an object of its own that is named like the clip it holds.
class Sound final : public engine::Tracked {
public:
    static constexpr std::string_view NEVER_USED = "empty";

    explicit Sound(So& manager);

    const std::string& name() const { return gameObject->name(); }
    void SetLoop(bool loop) { audioSource->loop = loop; }

    // Stops the player and takes it out of the pool for good.
    void stop();
    engine::Routine fadeOutAndStop(float duration);

    engine::Ref<engine::Object> gameObject;
    engine::Ref<engine::AudioSource> audioSource;
    bool available = true;

private:
    friend class So;

    void Load(const std::shared_ptr<engine::AudioClip>& clip);

    // Replaces whatever it is playing, and is available again once the clip has had time to finish.
    void Play();
    engine::Routine BecomeAvailable();

    So& _manager;
    engine::RoutineHandle _timer;
};

}  // namespace dashmere
