/*
 * Turns the game's calls into requests to the Vungle plug-in, and binds the plug-in's messages to
 * the component that raises the bridge's events. One of the init methods has to run before a video
 * can be available.
 */
#include "monetisation/videos/VungleBridge.h"

#include "engine/base/Services.h"
#include "monetisation/adverts/AdvertPlugin.h"

namespace dashmere {
namespace {

AdvertPlugin& Plugin() {
    return AdvertPlugin::Of(AdNetwork::vungleclips);
}

}  // namespace

VungleBridge& VungleBridge::Instance() {
    return engine::Service<VungleBridge>();
}

void VungleBridge::init(const std::string& appkey) {
    _isVungleInitialized = true;
    Plugin().StartSession({appkey});
}

void VungleBridge::initWithOptions(const std::string& appkey, int age, Gender gender) {
    _isVungleInitialized = true;
    // The arguments travel as text: age 30 and Gender::Female become "30" and "1", so the order of
    // the enum is part of what is sent.
    Plugin().StartSession({appkey, std::to_string(age), std::to_string(static_cast<int>(gender))});
}

bool VungleBridge::isVideoAvailable() const {
    // The flag is tested first, so the plug-in is not asked before a session was started.
    return _isVungleInitialized && Plugin().HasAdvert({});
}

bool VungleBridge::displayIncentivizedAdvert(bool showClose) const {
    if (!isVideoAvailable()) return false;
    // Set before Show, so that it is in place for this advert.
    Plugin().SetSwitch("showClose", showClose);
    Plugin().Show({});
    return true;
}

void VungleBridge::stop() const {
    Plugin().SetSwitch("paused", true);
}

void VungleBridge::resume() const {
    Plugin().SetSwitch("paused", false);
}

void VungleManager::Describe(engine::Fields<VungleManager>& fields) {
    fields.Message("vungleMoviePlayed", &VungleManager::vungleMoviePlayed);
    fields.Message("vungleViewDidDisappear", &VungleManager::vungleViewDidDisappear);
    fields.Message("vungleViewWillAppear", &VungleManager::vungleViewWillAppear);
}

void VungleManager::OnCreate() {
    // Messages reach the object by this name, and it has to outlive a change of scene to go on
    // receiving them.
    object().SetName(OBJECT_NAME);
    object().KeepAcrossScenes();
}

}  // namespace dashmere
