/*
 * Makes a login button from the prefab that fits whether the bonus has been paid, then names it,
 * places it and sets its first state.
 */
#include "social/widgets/LoginPrefabs.h"

#include "social/widgets/LoginButton.h"

namespace dashmere {

void LoginPrefabs::AddButton(engine::Object& holder, std::string name, float y, bool isBonusPaid,
                             bool isLoggedIn) const {
    const auto button = (isBonusPaid ? noBonus : withBonus)->Instantiate(holder);
    button->SetName(std::move(name));
    button->SetLocalPosition({0, y, 0});
    button->GetComponent<LoginButton>()->Init(isLoggedIn);
}

}  // namespace dashmere
