#pragma once

#include "support/run/WorldTest.h"

namespace dashmere {

// A run that is under way, at any frame rate, with a record of what happens to the runner.
class RunnerTest : public WorldTest {
protected:
    RunnerTest();

    // Starts afresh, past the opening stumble window and with nothing placed.
    void NextRun();

    void Play(double seconds);
    void PlayTo(double z);
    static void Swipe(SwipeDir direction) { game().characterState->HandleSwipe(direction); }

    // Puts one of the level's obstacles that far ahead, and says where.
    double Place(const std::string& obstacle, float distance, float x = 0);

    static engine::Vec3 position() { return runner().object().position(); }
    std::vector<std::string> TakeEvents() { return std::exchange(_events, {}); }

    int framesPerSecond = 60;

private:
    std::vector<std::string> _events;
    std::vector<engine::Ref<Object>> _placed;
};

}  // namespace dashmere
