#pragma once

#include "app/LaunchOptions.h"

namespace dashmere {

// Connects the tiers of the game to each other, in the running application. The host has sized the screen and handed
// in its own services before. Nothing is loaded and nothing runs yet. Throws `ContentError` for a malformed config.
void Wire(const LaunchOptions& options);

// Wires the game and opens its loading scene; the host steps the application from here on.
void Boot(const LaunchOptions& options);

}  // namespace dashmere
