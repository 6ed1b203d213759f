#pragma once

#include <string>

namespace dashmere {

// "dashmere" in the user's XDG data folder. Throws when the user has no home.
std::string DefaultDataFolder();

// Tells the running application's `Device` about this machine, and gives it the browser.
void SetUpDesktopDevice();

}  // namespace dashmere
