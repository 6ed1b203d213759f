/*
 * Tells callers which social logins are active and which store page rates the game, and adds
 * events to animation clips without repeats. The first two are worked out afresh on each call. The
 * last relies on a list, shared by all callers through the engine's services, of the events added
 * so far.
 */
#include "profile/Globals.h"

#include <algorithm>

#include "engine/animation/Animation.h"
#include "engine/device/Config.h"
#include "engine/device/Device.h"
#include "profile/ports/SocialStatus.h"

namespace dashmere {
namespace {

const engine::Setting ANDROID_RATING_PAGE("store.androidRatingUrl");
const engine::Setting IOS_RATING_PAGE("store.iosRatingUrl");

struct AddedAnimationEventInfo {
    bool operator==(const AddedAnimationEventInfo&) const = default;

    engine::Ref<engine::Animation> animation;
    std::string clipName;
    float time;
    std::string functionName;
};

}  // namespace

Globals::LogInState Globals::GetLoginState() {
    const SocialStatus& social = SocialStatus::Instance();
    if (social.facebookIsLoggedIn()) return social.gamecenterIsLoggedIn() ? LogInState::Both : LogInState::Facebook;
    return social.gamecenterIsLoggedIn() ? LogInState::GameCenter : LogInState::Offline;
}

std::string Globals::RATING_URL() {
    switch (engine::Device::Instance().platform) {
        case engine::Platform::Android: return engine::Config::Text(ANDROID_RATING_PAGE);
        case engine::Platform::IPhone: return engine::Config::Text(IOS_RATING_PAGE);
        default: return {};
    }
}

bool Globals::TryAddAnimationEvent(engine::Animation& animation, std::string_view clipName,
                                   const engine::AnimationEvent& event) {
    auto& addedAnimEvents = engine::Service<std::vector<AddedAnimationEventInfo>>();
    const AddedAnimationEventInfo info{animation, std::string(clipName), event.time, event.functionName};
    const std::shared_ptr<engine::AnimationClip> clip = animation.GetClip(clipName);
    // A missing clip returns before anything is recorded, so a later call can still add the event.
    if (!clip || std::ranges::count(addedAnimEvents, info) > 0) return false;
    addedAnimEvents.push_back(info);
    clip->AddEvent(event);
    return true;
}

}  // namespace dashmere
