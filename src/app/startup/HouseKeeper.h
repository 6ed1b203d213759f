#pragma once

#include <limits>

#include "engine/scene/Component.h"

namespace dashmere {

// Starts the game's services in their order, and looks after them as the game leaves the foreground and returns.
// It lives as long as the application.
class HouseKeeper final : public engine::Component {
public:
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    void RefreshOnlineSettingsAndInappsIfNeeded();

private:
    void OnCreate() override;

    void StartTextsAndSettings();
    void StartDeviceServices();
    void UpdateProfile();
    void OnFriendsConsolidated();

    void OnEnterBackground();
    void OnEnterForeground();

    double _onlineSettingsLastDownloadTime = -std::numeric_limits<double>::infinity();
};

}  // namespace dashmere
