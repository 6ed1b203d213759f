#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/Ref.h"
#include "engine/base/time/DateTime.h"
#include "profile/PlayerInfo.h"
#include "support/app/PlayTest.h"

namespace engine {
class Object;
}

namespace dashmere {

// A player past the tutorial, on a slow frame rate, with ways to play runs until something has happened.
class MissionsPlayTest : public PlayTest {
protected:
    MissionsPlayTest();

    static PlayerInfo& player() { return PlayerInfo::Instance(); }

    void GoToFront() { Play("until FrontUI\nwait 2"); }

    void Relaunch(engine::DateTime time);

    // The bot plays, through as many runs as it takes. It goes for nothing, so the pickups of that name are put in its
    // way as it passes them.
    void RunUntil(const std::function<bool()>& isDone, std::string_view wanted = {});

    bool Shows(const std::string& text, double withinSeconds = 8);

    // The pickup of that name that the runner is about to pass, if there is one.
    static engine::Ref<engine::Object> PickupAhead(std::string_view name);
};

}  // namespace dashmere
