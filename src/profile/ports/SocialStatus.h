#pragma once

#include "engine/base/Services.h"

namespace dashmere {

// What the profile needs of the social services. Until they are provided, the player is logged in to none.
class SocialStatus {
public:
    virtual ~SocialStatus() = default;

    static SocialStatus& Instance() { return engine::Service<SocialStatus>(); }

    virtual bool facebookIsLoggedIn() const { return false; }
    virtual bool gamecenterIsLoggedIn() const { return false; }

    // The player has switched push messages on or off.
    virtual void UpdateRemoteNotificationControl(bool /*newValue*/) {}
};

}  // namespace dashmere
