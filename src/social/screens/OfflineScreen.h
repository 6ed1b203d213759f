#pragma once

#include "ui/navigation/UIScreen.h"

namespace dashmere {

class LoginButton;

// What the friends' pages show to a player who is logged in to nothing: what there is to gain, and the way in.
class OfflineScreen final : public UIScreen {
public:
    static void Describe(engine::Fields<OfflineScreen>& fields);

    void Show() override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void GameCenterStateChanged();
    static void PushOnlineVersionOfThisScreen();

    engine::Ref<LoginButton> facebookButton;
    engine::Ref<engine::Object> FacebookBonus;
    engine::Ref<engine::Object> FacebookNoBonus;
};

}  // namespace dashmere
