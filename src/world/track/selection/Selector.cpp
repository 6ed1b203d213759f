/*
 * Helpers that selectors share: one hides every child, the other hands on the option at one index
 * and switches the others off.
 */
#include "world/track/selection/Selector.h"

namespace dashmere {

void Selector::InitializeSelector() {
    for (const auto& child : object().children()) child->SetActive(false);
}

void Selector::Choose(const Objects& options, int index, Objects& objectsToVisit) {
    int position = 0;
    for (const auto& option : options) {
        if (position++ == index) {
            objectsToVisit.push_back(option);
        } else {
            option->SetActive(false);
        }
    }
}

}  // namespace dashmere
