#pragma once

#include "server/LocalServer.h"

namespace dashmere::server {

// Each feature's scripts are a file of this folder, with a line here and a call in `AddScripts`.
void AddOnlineSettingsScript(LocalServer& server);
void AddSocialScripts(LocalServer& server);
void AddOfferWallScripts(LocalServer& server);
void AddDailyWordScript(LocalServer& server);
void AddDuelScripts(LocalServer& server);

inline void AddScripts(LocalServer& server) {
    AddOnlineSettingsScript(server);
    AddSocialScripts(server);
    AddOfferWallScripts(server);
    AddDailyWordScript(server);
    AddDuelScripts(server);
}

}  // namespace dashmere::server
