#pragma once

#include <string>
#include <vector>

#include "engine/base/maths/Maths.h"

// What a player sees of the interface now.
namespace dashmere::playtest {

struct Button {
    // Its object's name first, then its labels' texts and the screen or popup that it leads to.
    std::vector<std::string> names;

    // A point of the screen at which a finger reaches it.
    engine::Vec2 point;
};

std::vector<Button> ReachableButtons();
std::vector<std::string> VisibleTexts();

// The ids of the screen and the popup on top; empty when there is none.
std::string TopScreen();
std::string TopPopup();

}  // namespace dashmere::playtest
