#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/Game.h"
#include "core/GameStats.h"
#include "core/character/Character.h"
#include "profile/records/MissionTarget.h"
#include "support/profile/ProfileTest.h"

namespace dashmere {

// The real runner, camera and power-ups on a bare, endless track, for a player who has done the tutorial.
class WorldTest : public ProfileTest {
protected:
    using Object = engine::Object;

    WorldTest();

    // Builds the scene and enters the top menu. `StartRun` does so itself the first time.
    void Load();

    // Plays the intro, and runs on until the opening stumble window and the board's first cool-down are over.
    void StartRun();
    void QuitToMenu();

    // Steps until the condition holds, and says how long that took. It throws after a minute.
    double RunUntil(const std::function<bool()>& condition);

    // Puts an object that far ahead in the middle lane, and activates it as the track would.
    static engine::Ref<Object> PlaceAhead(const std::string& yaml, float distance, engine::Vec3 offset = {0, 0, 0});

    // Lets the runner run through that pickup.
    void Collect(const std::string& pickup);

    static Game& game() { return Game::Instance(); }
    static Character& runner() { return Character::Instance(); }
    static GameStats& stats() { return GameStats::Instance(); }

    // The coins that are out of the pool or in it, and showing.
    static int CoinsShown();

    // What the run has told the screens and the missions.
    std::vector<std::string> messages;
    std::map<MissionTarget, int> reports;
};

}  // namespace dashmere
