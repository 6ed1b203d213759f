/*
 * Compares the version named in the online settings with the installed one and has the update
 * popup queued when the former is newer. Two flags control this: one is set while the popup is up,
 * the other once it has been shown in the session.
 */
#include "profile/online/UpdatePrompt.h"

#include <stdexcept>

#include "common/Utility.h"
#include "common/device/DeviceUtility.h"
#include "engine/base/Log.h"
#include "engine/device/Config.h"
#include "engine/device/Device.h"
#include "profile/OnlineSettings.h"

namespace dashmere {
namespace {

const engine::Setting STORE_PAGE("store.pageUrl");

bool IsNewerThanThisVersion(const std::string& latest) {
    const std::string own = DeviceUtility::GetBundleVersion();
    try {
        return Utility::CompareVersions(own, latest) < 0;
    } catch (const std::invalid_argument& failure) {
        // A version that can't be parsed counts as not newer, so a bad setting leaves the player
        // without a prompt instead of stopping the game.
        engine::Log::Error("Failed to parse versions for comparison: {} and {} : {}", own, latest, failure.what());
        return false;
    }
}

}  // namespace

UpdatePrompt& UpdatePrompt::Instance() {
    return engine::Service<UpdatePrompt>();
}

void UpdatePrompt::ShowIfNeeded(const std::function<void()>& queuePopup) {
    const std::optional<std::string> latest = OnlineSettings::Instance().TryGetValue(ONLINESETTINGS_LATESTVERSION_KEY);
    if (isUpdateNowOnScreen || !latest || !IsNewerThanThisVersion(*latest) || _hasShownThisSession) return;
    // Both flags are set before the call, so that a popup which closes within it can clear
    // `isUpdateNowOnScreen` for good.
    isUpdateNowOnScreen = true;
    _hasShownThisSession = true;
    queuePopup();
}

std::string UpdatePrompt::ChangeList() {
    const auto changes = OnlineSettings::Instance().TryGetValue(ONLINESETTINGS_LATESTVERSION_CHANGELIST_KEY);
    if (changes) return *changes + '\n';
    engine::Log::Error("Showing NewVersion popup, but no changeList found in OnlineSettings");
    return "New Content\n";
}

void UpdatePrompt::OpenStorePage() {
    const std::string page = engine::Config::Text(STORE_PAGE);
    if (!page.empty()) engine::Device::Instance().OpenUrl(page);
}

}  // namespace dashmere
