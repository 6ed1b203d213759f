/*
 * Takes one pool player from loading a clip to playing it and back to being free. Play marks it
 * busy and starts a timer on the manager, and the timer's end stops the source and makes the
 * player available again.
 */
#include "presentation/sound/Sound.h"

#include "presentation/sound/AudioSourceExtensions.h"
#include "presentation/sound/So.h"

namespace dashmere {

using namespace engine;

namespace {
constexpr float GRACE_SECONDS = 0.1f;
}  // namespace

Sound::Sound(So& manager)
    : gameObject(Object::Create(std::string(NEVER_USED), manager.object())),
      audioSource(gameObject->AddComponent<AudioSource>()),
      _manager(manager) {}

void Sound::stop() {
    audioSource->Stop();
    gameObject->Destroy();
    // This comes last: the pool owns the player, so the call destroys it and no member may be used
    // afterwards.
    _manager.removeSound(*this);
}

Routine Sound::fadeOutAndStop(float duration) {
    return AudioSourceExtensions::fadeOut(audioSource, duration, Bind(this, &Sound::stop));
}

void Sound::Load(const std::shared_ptr<AudioClip>& clip) {
    gameObject->SetName(clip->name());
    audioSource->clip = clip;
}

void Sound::Play() {
    available = false;
    audioSource->Play();
    // A timer left from the previous sound would run out during the new one and cut it off.
    _timer.Stop();
    _timer = _manager.Start(BecomeAvailable());
}

Routine Sound::BecomeAvailable() {
    co_await Seconds(audioSource->clip->length() + GRACE_SECONDS);
    audioSource->Stop();
    available = true;
}

}  // namespace dashmere
