#pragma once

#include "engine/base/Event.h"
#include "engine/base/Services.h"

namespace dashmere {

// What the menus need of the application's start-up, which lies above them.
struct StartUpLink {
    static StartUpLink& Instance() { return engine::Service<StartUpLink>(); }

    // The front screen waits for this real time. The loading screen holds it far off until the game has loaded.
    double continueTime = 0;

    // Raised at the quiet moments at which the online settings may be refreshed.
    engine::Event<> OnRefreshAllowed;
};

}  // namespace dashmere
