#pragma once

#include <string>
#include <vector>

namespace dashmere::playtest {

class Session;

// What the `state` command reports.
struct State {
    struct Run {
        // menu, intro, running, jetpack, pogostick or dead
        std::string state = "menu";
        int lane = 0;
        double x = 0, y = 0, z = 0;
        double speed = 0;
        int score = 0;
        int coins = 0;
    };

    struct Profile {
        int coins = 0;
        int keys = 0;
        int highScore = 0;
        int multiplier = 0;
        std::string character;
        std::string board;
    };

    static State Of(const Session& session);

    // On one line.
    std::string ToJson() const;

    std::string screen;
    std::string popup;
    double timeScale = 1;
    Run run;
    Profile profile;
    std::vector<std::string> buttons;
    std::vector<std::string> texts;
    int errors = 0;
};

}  // namespace dashmere::playtest
