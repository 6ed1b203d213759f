#pragma once

#include "engine/scene/Component.h"

namespace dashmere {

class Sticker;

// A badge on a menu's button that points the way to a gift, a running event or free keys.
class BreadCrumbHelper final : public engine::Component {
public:
    ENGINE_NESTED_ENUM(BreadCrumbLocations, meButton, shopButton, hoverboardsButton, charactersButton, upgradesFooter,
                       upgradesScroll, earnCoinsFooterButton, earnCoinsVideoButton, mysteryBoxPrizeList);
    ENGINE_NESTED_ENUM(BreadCrumbStates, giftCharacter, giftBoard, boardEventActive, expiredLimitedCharacter,
                       biggerJackpot, earnKeys, inactive);

    static void Describe(engine::Fields<BreadCrumbHelper>& fields);

    void SetupBreadCrumbState();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnResumed();

    BreadCrumbStates StateFor(const std::string& screen) const;
    bool PointsAtEvent() const;
    void ShowBadge();
    void HideBadge();

    engine::Ref<Sticker> sticker;

    // The button's own counter and sale sticker, which give way to the badge.
    engine::Ref<engine::Object> notification;
    engine::Ref<engine::Object> discount;

    BreadCrumbLocations _currentLocation = BreadCrumbLocations::meButton;
    BreadCrumbStates _currentState = BreadCrumbStates::inactive;
    bool _reEnableDiscount = false;
};

}  // namespace dashmere
