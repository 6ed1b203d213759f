/*
 * Plays short effects through a list of reusable players that survives scene changes. A request
 * picks a player, loads the clip if needed, sets position, volume and pitch, and starts it; the
 * player then frees itself on a timer. The list owns the players, so a player lives until
 * removeSound takes it out.
 */
#include "presentation/sound/So.h"

#include "engine/base/maths/Random.h"
#include "engine/scene/Scene.h"

namespace dashmere {

using namespace engine;

ENGINE_COMPONENT(So);

void So::Describe(Fields<So>& fields) {
    fields.Optional("initialCapacity", &So::initialCapacity);
}

So& So::Instance() {
    return *SceneInstance<So>();
}

void So::OnCreate() {
    // A second pool removes itself here, before it detaches its object or builds players that
    // nobody would use.
    if (&Instance() != this) return Destroy();
    object().SetParent(nullptr);
    object().KeepAcrossScenes();
    for (int i = 0; i < initialCapacity; ++i) _soundList.push_back(std::make_unique<Sound>(*this));
}

Ref<Sound> So::playSound(const AudioClipInfo& info) {
    return playSound(info.Clip, info.Rollof, info.minVolume, info.maxVolume, info.minPitch, info.maxPitch,
                     object().position());
}

Ref<Sound> So::playSound(const std::shared_ptr<AudioClip>& clip, AudioRolloffMode rolloff, float volume,
                         Vec3 position) {
    // Equal bounds leave no random choice: the volume is exact and the pitch stays 1.
    return playSound(clip, rolloff, volume, volume, 1, 1, position);
}

Ref<Sound> So::playSound(const std::shared_ptr<AudioClip>& clip, AudioRolloffMode rolloff, float minVolume,
                         float maxVolume, float minPitch, float maxPitch, Vec3 position) {
    if (!clip) return nullptr;
    Sound& sound = ChoosePlayer(clip->name());
    // ChoosePlayer matches by name alone, so the clip itself is compared here; two clips that
    // share a name would otherwise be mixed up.
    if (sound.audioSource->clip != clip) sound.Load(clip);
    sound.gameObject->SetPosition(position);
    sound.audioSource->rolloffMode = rolloff;
    sound.audioSource->volume = Random::Range(minVolume, maxVolume);
    sound.audioSource->pitch = Random::Range(minPitch, maxPitch);
    sound.Play();
    return sound;
}

// A free player that holds the clip already, else the first that was never used, else the last free one.
Sound& So::ChoosePlayer(const std::string& clipName) {
    if (_soundList.empty()) _soundList.push_back(std::make_unique<Sound>(*this));
    Sound* candidate = nullptr;
    for (const auto& sound : _soundList) {
        if (!sound->available) continue;
        if (sound->name() == clipName) return *sound;
        // The candidate keeps changing until it is a never-used player. Free players A, empty, B
        // give the empty one; A, B give B.
        if (!candidate || candidate->name() != Sound::NEVER_USED) candidate = sound.get();
    }
    // When all are busy, the counter walks through the list: with five players it takes 0, 1, 2,
    // 3, 4, then 0 again. The remainder uses the current size, so the index stays valid after a
    // removal.
    return candidate ? *candidate : *_soundList[_nextVictim++ % _soundList.size()];
}

void So::beginPlaySound(const AudioClipInfo& info) {
    Start(PlayNextFrame(info));
}

Routine So::PlayNextFrame(AudioClipInfo info) {
    // The routine has its own copy of info, because the caller's may be gone by the next frame.
    co_await NextFrame();
    playSound(info);
}

void So::removeSound(const Sound& sound) {
    // The timer goes first, as its routine would touch the player after the erase has destroyed
    // it.
    sound._timer.Stop();
    std::erase_if(_soundList, [&](const auto& listed) { return listed.get() == &sound; });
}

}  // namespace dashmere
