#include "profile/player/ProfileValues.h"

#include "engine/base/Log.h"
#include "engine/base/text/Numbers.h"

namespace dashmere {

void ProfileValues::SetHasShownCollectPopup(bool value) {
    engine::Log::Info("Has Shown Collect popup: {}", engine::BoolText(value));
    Change(_saved.hasShownCollectPopup, value);
}

void ProfileValues::SetShouldShowCollectPopup(bool value) {
    engine::Log::Info("Should Show Collect popup: {}", engine::BoolText(value));
    Change(_saved.shouldShowCollectPopup, value);
}

}  // namespace dashmere
