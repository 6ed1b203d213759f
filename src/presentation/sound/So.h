#pragma once

#include <memory>
#include <vector>

#include "presentation/sound/AudioClipInfo.h"
#include "presentation/sound/Sound.h"

namespace dashmere {

// The sound pool: a few players that all short effects share. When every one is busy, they give way in turn.
class So final : public engine::Component {
public:
    // Others play sounds as they are created.
    static constexpr int CREATION_ORDER = -100;

    static void Describe(engine::Fields<So>& fields);
    static So& Instance();

    // Nothing is played, and no player returned, when there is no clip.
    engine::Ref<Sound> playSound(const AudioClipInfo& info);
    engine::Ref<Sound> playSound(const std::shared_ptr<engine::AudioClip>& clip, engine::AudioRolloffMode rolloff,
                                 float volume, engine::Vec3 position);
    engine::Ref<Sound> playSound(const std::shared_ptr<engine::AudioClip>& clip, engine::AudioRolloffMode rolloff,
                                 float minVolume, float maxVolume, float minPitch, float maxPitch,
                                 engine::Vec3 position);

    // Plays it in the next frame.
    void beginPlaySound(const AudioClipInfo& info);

    // Ends the player's life.
    void removeSound(const Sound& sound);

    int initialCapacity = 5;

private:
    void OnCreate() override;

    Sound& ChoosePlayer(const std::string& clipName);
    engine::Routine PlayNextFrame(AudioClipInfo info);

    std::vector<std::unique_ptr<Sound>> _soundList;
    std::size_t _nextVictim = 0;
};

}  // namespace dashmere
