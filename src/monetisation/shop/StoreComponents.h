#pragma once

#include <functional>
#include <memory>

#include "engine/scene/Component.h"
#include "ui/notices/UISlideIn.h"

namespace engine {
class AudioClip;
class Label;
class Sprite;
}  // namespace engine

namespace dashmere {

// Hands the sound of a purchase to `InAppManager`, which is made in code.
class InAppHelper final : public engine::Component {
public:
    static void Describe(engine::Fields<InAppHelper>& fields);

private:
    void OnStart() override;

    std::shared_ptr<engine::AudioClip> purchaseSuccessSound;
};

// Says that the store is busy.
class InAppPurchaseOverlay final : public engine::Component {
public:
    static void Describe(engine::Fields<InAppPurchaseOverlay>& fields);

private:
    void OnEnable() override;

    engine::Ref<engine::Label> titleLabel;
};

// The coin shop's row that restores purchases.
class RestorePurchaseHelper final : public engine::Component {
public:
    static void Describe(engine::Fields<RestorePurchaseHelper>& fields);

    void setOnClickDelegate(std::function<void()> onFinish) { onFinishDelegate = std::move(onFinish); }

private:
    void OnClick();

    std::function<void()> onFinishDelegate;
};

// Announces one of the bundles, "pack1" to "pack5".
class UISlideInBundlesPack final : public UISlideIn {
public:
    static void Describe(engine::Fields<UISlideInBundlesPack>& fields);

    void Announce(SlideInType, const std::string& payload) override { SetupSlideInOffer(payload); }
    void SetupSlideInOffer(const std::string& sum);

private:
    engine::Ref<engine::Label> _packNameLabel;
    engine::Ref<engine::Sprite> _iconPack;
};

}  // namespace dashmere
