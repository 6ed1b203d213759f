#pragma once

#include "common/StringUtility.h"
#include "profile/PlayerInfo.h"
#include "support/engine/EngineTest.h"

namespace dashmere {

// A running application with the English texts and a new player's profile, whose files are in memory.
class ProfileTest : public engine::EngineTest {
protected:
    ProfileTest();

    static PlayerInfo& player() { return PlayerInfo::Instance(); }

    // The next launch: the profile is what was last saved.
    void Restart();

    // Replaces the online settings, as a download would. Nothing is raised.
    static void SetOnlineSettings(const Properties& settings);
};

}  // namespace dashmere
