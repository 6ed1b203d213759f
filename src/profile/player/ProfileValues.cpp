/*
 * Implements the accessors that do more than touch a field: two setters that log, and a getter
 * that turns saved text into a number.
 */
#include "profile/player/ProfileValues.h"

#include "engine/base/Log.h"
#include "engine/base/text/Numbers.h"

namespace dashmere {

int ProfileValues::friendRunsCashedIn(const std::string& id) const {
    const std::string* runs = _saved.friendRunsCashedIn.Find(id);
    // Text that is not a number counts as 0, just like an unknown id.
    return runs ? engine::ParseInt(*runs).value_or(0) : 0;
}

void ProfileValues::SetHasShownCollectPopup(bool value) {
    engine::Log::Info("Has Shown Collect popup: {}", engine::BoolText(value));
    Change(_saved.hasShownCollectPopup, value);
}

void ProfileValues::SetShouldShowCollectPopup(bool value) {
    engine::Log::Info("Should Show Collect popup: {}", engine::BoolText(value));
    Change(_saved.shouldShowCollectPopup, value);
}

}  // namespace dashmere
