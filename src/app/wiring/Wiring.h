#pragma once

#include "app/LaunchOptions.h"

// Each of these has a file in this folder, and provides what one part of the game needs from above or from outside.
// `Wire` calls them from the lowest tier up.
namespace dashmere {

void WireEngine(const LaunchOptions& options);
void WireSandbox(const LaunchOptions& options);
void WireSocial(const LaunchOptions& options);
void WireAdverts(const LaunchOptions& options);
void WireMenus();
void WireDuels();
void WireRewards();

}  // namespace dashmere
