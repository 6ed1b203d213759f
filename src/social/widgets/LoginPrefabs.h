#pragma once

#include "engine/scene/Component.h"

namespace dashmere {

// A service's login button, with and without the promise of its bonus.
struct LoginPrefabs {
    static void Describe(engine::Fields<LoginPrefabs>& fields) {
        fields.Required("withBonus", &LoginPrefabs::withBonus);
        fields.Required("noBonus", &LoginPrefabs::noBonus);
    }

    // Puts the one that applies under `holder`, at that height.
    void AddButton(engine::Object& holder, std::string name, float y, bool isBonusPaid, bool isLoggedIn) const;

    engine::Ref<engine::Object> withBonus;
    engine::Ref<engine::Object> noBonus;
};

}  // namespace dashmere
