#pragma once

#include <vector>

#include "ui/navigation/UIScreen.h"

namespace engine {
class Label;
class Sprite;
class TouchArea;
}  // namespace engine

namespace dashmere {

// The main menu, over the staged runner. Its buttons spring in the first time, and its popups wait for them.
class FrontScreen final : public UIScreen {
public:
    static void Describe(engine::Fields<FrontScreen>& fields);

    static bool HaveButtonsTweened();
    static engine::Event<>& tweensHaveFinishedAnimating();

    void Show() override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

    engine::Routine triggerTween();
    engine::Routine AllowInterstitialAfterTheScreenChange();
    void TweensHaveFinishedAnimating();
    static void HandlePopups();

    void CheckForDiscountButton();
    void CheckTheEventsButtonState();
    void HideEventsPopupButton();
    void UpdateHuntLabel();

    void DisableInterstitialShowLocation();
    void ReEnableInterstitialShowLocation();

    // They stay hidden until the tutorial is done.
    std::vector<engine::Ref<engine::Object>> corners;
    std::vector<engine::Ref<engine::Object>> gameobjectsToTween;
    engine::Ref<engine::TouchArea> startButtonCollider;
    engine::Ref<engine::Object> discountSticker;
    engine::Ref<engine::Object> _showEventsPopupBtn;
    engine::Ref<engine::Label> _huntAmountLabel;
    engine::Ref<engine::Object> _huntButtonOutlineTrans;

    // The game service is only on iPhones.
    engine::Ref<engine::Object> gameServiceButton;
    engine::RoutineHandle _springIn;
    bool _hasTriggeredTweens = false;
};

// Opens the screen on which the player last left one of the three menus.
class FrontscreenMenuButton final : public engine::Component {
public:
    ENGINE_NESTED_ENUM(MenuType, _notset, FriendMenu, MeMenu, ShopMenu);

    static void Describe(engine::Fields<FrontscreenMenuButton>& fields);

private:
    void OnClick();

    MenuType relevantmenu = MenuType::_notset;
};

class FrontHighscoreLabel final : public engine::Component {
    void OnEnable() override;
    void OnDisable() override;
    void UpdateHighScore();
};

class UIVersionLabel final : public engine::Component {
    void OnStart() override;
};

}  // namespace dashmere
