#pragma once

#include "core/ActivePowerup.h"
#include "engine/base/Enum.h"
#include "engine/scene/Component.h"

namespace engine {
class Label;
class Slider;
class Sprite;
}  // namespace engine

namespace dashmere {

class MultiplierLabel;

// The timer bar of one power-up. That of the 2x multiplier also makes the HUD's multiplier flash.
class UIPowerupHelper final : public engine::Component {
public:
    ENGINE_NESTED_ENUM(FadeTarget, white, green, darkgreen, none);

    static void Describe(engine::Fields<UIPowerupHelper>& fields);

    // Called in every frame.
    void SetPowerupSlot(const ActivePowerup& powerup);

    engine::Vec2 size() const;
    void MoveTo(engine::Vec2 position) { container->SetLocalPosition({position, 0}); }

private:
    void OnCreate() override;
    void OnDisable() override { ReturnToNormal(); }

    void ShowKind(PowerupType type);
    void ShowTimeLeft(const ActivePowerup& powerup);
    void FadingToWhiteToGreenToDarkGreen();
    void FadeTowards(FadeTarget target, float share);
    void ReturnToNormal();

    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Sprite> sliderBG;
    engine::Ref<engine::Sprite> icon;
    engine::Ref<engine::Sprite> iconBG;
    engine::Ref<engine::Label> amountLabel;
    engine::Ref<engine::Object> container;

    engine::Ref<MultiplierLabel> _multiplier;
    bool _isFlashing = false;
    // Every other flash ends in white.
    bool inverse = false;
    float lerpTime = 1;
    FadeTarget currentFadeTarget = FadeTarget::none;
    engine::Color storedColor;
};

}  // namespace dashmere
