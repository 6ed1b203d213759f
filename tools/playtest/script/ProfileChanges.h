#pragma once

#include <string>
#include <vector>

namespace dashmere::playtest {

// Makes "KEY=VALUE" changes to the save of the running application, which must be wired but not booted. A key is a
// `PlayerInfo::Key` or an item's `PowerupType`. Throws, naming the change, for one that the save cannot hold.
void ChangeSavedProfile(const std::vector<std::string>& changes);

}  // namespace dashmere::playtest
