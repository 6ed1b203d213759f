/*
 * Small components that link scene objects to the in-app store. One passes its sound to
 * InAppManager, one writes the title of the store overlay when it is enabled, one starts a restore
 * with the callback it was given, and one fills a slide-in notice for a bundle.
 */
#include "monetisation/shop/StoreComponents.h"

#include "engine/audio/AudioClip.h"
#include "engine/base/Log.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "monetisation/store/InAppManager.h"
#include "profile/text/Strings.h"

namespace dashmere {

ENGINE_COMPONENT(InAppHelper);
ENGINE_COMPONENT(InAppPurchaseOverlay);
ENGINE_COMPONENT(RestorePurchaseHelper);
ENGINE_COMPONENT(UISlideInBundlesPack);

void InAppHelper::Describe(engine::Fields<InAppHelper>& fields) {
    fields.Required("purchaseSuccessSound", &InAppHelper::purchaseSuccessSound);
}

void InAppHelper::OnStart() {
    InAppManager::Instance().purchaseSuccessSound = purchaseSuccessSound;
}

void InAppPurchaseOverlay::Describe(engine::Fields<InAppPurchaseOverlay>& fields) {
    fields.Optional("titleLabel", &InAppPurchaseOverlay::titleLabel);
}

void InAppPurchaseOverlay::OnEnable() {
    if (!titleLabel) return engine::Log::Info("In App Purchase Overlay: Title Label not set");

    titleLabel->SetText(Strings::Get(StringID::INAPP_MANAGER_OVERLAY_TEXT_GOOGLEPLAY));
}

void RestorePurchaseHelper::Describe(engine::Fields<RestorePurchaseHelper>& fields) {
    fields.Message("OnClick", &RestorePurchaseHelper::OnClick);
}

void RestorePurchaseHelper::OnClick() {
    InAppManager::Instance().StartRestoreAndroid(onFinishDelegate);
}

void UISlideInBundlesPack::Describe(engine::Fields<UISlideInBundlesPack>& fields) {
    fields.Inherit<UISlideIn>();
    fields.Required("packNameLabel", &UISlideInBundlesPack::_packNameLabel);
    fields.Required("iconPack", &UISlideInBundlesPack::_iconPack);
}

void UISlideInBundlesPack::SetupSlideInOffer(const std::string& sum) {
    int number = 0;
    // The number goes up in each pass, also in those that are skipped, so it is the entry's place
    // counted from 1: "pack3" picks the third id and the icon "icon_pack3".
    for (const char* id : InAppData::inAppBundleTiers) {
        if (sum != "pack" + std::to_string(++number)) continue;

        _packNameLabel->SetText(Strings::Get(InAppData::inAppData.at(id).title));
        _iconPack->SetSpriteName("icon_" + sum);
    }
    // Runs even when no id matched, and the label and icon then keep what they had.
    SetupSlideIn();
}

}  // namespace dashmere
