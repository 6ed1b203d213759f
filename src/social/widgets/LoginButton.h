#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Label;
}

namespace dashmere {

class UIButtonOverlayOff;

// A button that logs in to a service. It shows one of its state objects at a time, and any of them may be missing.
class LoginButton : public engine::Component {
public:
    static void Describe(engine::Fields<LoginButton>& fields);

    // Somebody who is logged in and still sees the button has had no friends from the server, and may try again.
    void Init(bool isLoggedIn);

protected:
    enum class State { LogIn, Connecting, DownloadingDuels, CouldNotConnect, TryAgain };

    virtual void Click() = 0;

    void ShowBonus(int coins);

    // Only the log-in and try-again states take touches.
    void Show(State state);
    void SetTouchable(bool isTouchable);
    void OfferRetrySoon() { Start(OfferRetry()); }

private:
    void OnClick();
    engine::Routine OfferRetry();

    engine::Ref<engine::Object> loginState;
    engine::Ref<engine::Object> connectingState;
    engine::Ref<engine::Object> downloadingDuelsState;
    engine::Ref<engine::Object> couldNotConnectState;
    engine::Ref<engine::Object> tryAgainState;
    engine::Ref<engine::Label> bonusLabel;
    engine::Ref<UIButtonOverlayOff> look;
    bool _isTouchable = true;
};

class FacebookLoginButtonOnline final : public LoginButton {
public:
    static void Describe(engine::Fields<FacebookLoginButtonOnline>& fields);

    // It stays busy until the duels have been refreshed. Set it before the button is created.
    bool shouldWaitForDuels = false;

private:
    void OnCreate() override;
    void Click() override;
    void OnFacebookStateChanged();
    void OnLoginCompleted(bool success);
    void OnFriendsConsolidated();
    void OnDuelRefreshCompleted(bool hasFailed);
};

class GameCenterButton final : public LoginButton {
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Click() override;
    void OnGameCenterStateChanged();
    void OnFriendsConsolidated();
};

}  // namespace dashmere
