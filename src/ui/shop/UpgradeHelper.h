#pragma once

#include "engine/base/Enum.h"
#include "engine/scene/Component.h"
#include "profile/catalogues/PowerupType.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace dashmere {

class BuyButtonIngame;
class ContentChange;
class UITierHelper;

// One item of the upgrade shop. A tap unfolds its description and its buy button, and folds any other row.
class UpgradeHelper final : public engine::Component {
public:
    ENGINE_NESTED_ENUM(AnimState, Closed, Opening, Open, Closing);

    static void Describe(engine::Fields<UpgradeHelper>& fields);

    // For an item that is used up or a mission to skip, and for an upgrade with tiers.
    void InitSingle(PowerupType type);
    void InitPermanent(PowerupType type);

    // It has been paid for. Opens the box or skips the mission, if that is what the row sells.
    void UpgradePurchased(PowerupType type);

    void AnimationStarted();
    AnimState animState() const { return _animState; }

private:
    void OnEnable() override;
    void OnDisable() override;

    void ShowItem(PowerupType type);
    void RefreshUpgrade();
    void ShowNextTier();
    void ShowFullyUpgraded();

    void FoldOtherRows() const;
    void AnimationEnded();

    engine::Ref<engine::Sprite> powerupIcon;
    engine::Ref<engine::Label> titleLabel, descLabel, priceLabel, amountLabel;
    engine::Ref<engine::Object> coin;
    engine::Ref<BuyButtonIngame> buyButton;
    engine::Ref<UITierHelper> tierHelper;
    engine::Ref<ContentChange> contentChanger;

    // The plate behind "Full", which stays inactive until then.
    engine::Ref<engine::Object> _fullBG;

    PowerupType _type = PowerupType::_notset;
    AnimState _animState = AnimState::Closed;
    bool _hasInited = false;
};

}  // namespace dashmere
