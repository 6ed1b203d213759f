/*
 * Turns a list of keys into events on an animation's clips, and plays a sound when an event comes
 * back. OnStart attaches what AudioClips holds by then, so a subclass has to fill it earlier. The
 * event carries the key's index, by which PlayKeyframeAnimation finds it again.
 */
#include "presentation/sound/keyframes/AnimationSoundPlayer.h"

#include <set>

#include "engine/animation/Animation.h"
#include "engine/base/Services.h"
#include "presentation/sound/So.h"

namespace dashmere {

using namespace engine;

namespace {

constexpr std::string_view PLAY_MESSAGE = "PlayKeyframeAnimation";

struct StartedPlayers {
    std::set<std::string> nodesInitialized;
};

}  // namespace

ENGINE_COMPONENT(AnimationSoundPlayer);

void AnimationSoundPlayer::Describe(Fields<AnimationSoundPlayer>& fields) {
    fields.Required("TargetAnimation", &AnimationSoundPlayer::TargetAnimation);
    fields.Optional("AudioClips", &AnimationSoundPlayer::AudioClips);
    fields.Message(PLAY_MESSAGE, &AnimationSoundPlayer::PlayKeyframeAnimation);
}

void AnimationSoundPlayer::OnStart() {
    if (!Service<StartedPlayers>().nodesInitialized.insert(name()).second) return;
    for (const KeyFrameAudio& key : AudioClips) Add(key);
}

void AnimationSoundPlayer::Add(const KeyFrameAudio& key) {
    // The number is only used up on success, so a refused key leaves no gap: if the third key is
    // refused, the fourth gets number 2.
    const auto nextAudioClipIndex = static_cast<int>(AudioClipsInitialized.size());
    if (key.TryAttach(*TargetAnimation, PLAY_MESSAGE, nextAudioClipIndex)) AudioClipsInitialized.push_back(key);
}

void AnimationSoundPlayer::PlayKeyframeAnimation(int soundIndex) {
    // As clips are shared, a message may reach an object that attached no keys; its list is empty,
    // so any index is ignored.
    if (soundIndex < 0 || soundIndex >= std::ssize(AudioClipsInitialized)) return;
    const KeyFrameAudio& key = AudioClipsInitialized[soundIndex];
    if (key.Callback) {
        key.Callback(key);
    } else {
        So::Instance().playSound(key.Audio);
    }
}

}  // namespace dashmere
