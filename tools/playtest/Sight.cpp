#include "playtest/Sight.h"

namespace dashmere::playtest {

std::vector<Button> ReachableButtons() {
    return {};
}

std::vector<std::string> VisibleTexts() {
    return {};
}

std::string TopScreen() {
    return {};
}

std::string TopPopup() {
    return {};
}

}  // namespace dashmere::playtest
