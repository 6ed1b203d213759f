/*
 * Reports a granted product to Flurry in up to two events. The completion event goes out first for
 * every product, with its id. After it comes at most one event for the kind of product (pack,
 * bundle or double coins), which carries the player's current mission set. A product of no such
 * kind gets the completion event alone.
 */
#include "monetisation/store/PurchaseAnalytics.h"

#include <fmt/format.h>

#include "common/analytics/Flurry.h"
#include "monetisation/store/InAppData.h"
#include "profile/PlayerInfo.h"
#include "ui/navigation/UIScreenController.h"

namespace dashmere {
namespace {

// Indexed by what `PackOf` returns, so the order matters: coin packs take 0 to 4 and key packs 5
// to 7.
constexpr std::array PACK_EVENTS = {Flurry::EVENT_INAPPPURCHASE_COINPACK1, Flurry::EVENT_INAPPPURCHASE_COINPACK2,
                                    Flurry::EVENT_INAPPPURCHASE_COINPACK3, Flurry::EVENT_INAPPPURCHASE_COINPACK4,
                                    Flurry::EVENT_INAPPPURCHASE_COINPACK5, Flurry::EVENT_INAPPPURCHASE_KEYPACK1,
                                    Flurry::EVENT_INAPPPURCHASE_KEYPACK2,  Flurry::EVENT_INAPPPURCHASE_KEYPACK3};
constexpr std::array BUNDLE_EVENTS = {Flurry::EVENT_INAPPPURCHASE_BUNDLE1, Flurry::EVENT_INAPPPURCHASE_BUNDLE2,
                                      Flurry::EVENT_INAPPPURCHASE_BUNDLE3, Flurry::EVENT_INAPPPURCHASE_BUNDLE4,
                                      Flurry::EVENT_INAPPPURCHASE_BUNDLE5};

void LogWithMissionSet(const char* event, const std::string& itemRequested = {}) {
    const std::string missionSet = std::to_string(PlayerInfo::Instance().currentMissionSet());
    if (itemRequested.empty())
        return Flurry::LogEventWithAParameter(event, Flurry::EVENT_ARGKEY_MISSIONSET, missionSet);

    // Keys and values are two strings joined by ';' in the same order. Mission set 7 and item
    // "Hoverboard" give the values "7;Hoverboard".
    const std::string keys = fmt::format("{};{}", Flurry::EVENT_ARGKEY_MISSIONSET, Flurry::EVENT_ARGKEY_ITEM_IAP);
    Flurry::LogEventWithSeveralParameters(event, keys, missionSet + ";" + itemRequested);
}

bool IsDoubleCoinsPopupShown() {
    return UIScreenController::isInstanced() &&
           UIScreenController::Instance().GetCurrentPopupName() == UIScreens::TUTORIAL_DOUBLE_COINS;
}

}  // namespace

void LogFlurry(const std::string& productId, const std::string& itemRequested) {
    Flurry::LogEventWithAParameter(Flurry::EVENT_INAPPPURCHASE_COMPLETED, Flurry::EVENT_ARGKEY_ID, productId);

    if (const std::optional<int> pack = InAppData::PackOf(productId)) {
        LogWithMissionSet(PACK_EVENTS.at(*pack), itemRequested);
    } else if (const BundleTier bundle = InAppData::BundleOf(productId); bundle != BundleTier::None) {
        // The tier's number is one ahead of the array, so tier 1 reads index 0. `None` has been
        // ruled out above.
        LogWithMissionSet(BUNDLE_EVENTS.at(static_cast<int>(bundle) - 1), itemRequested);
    } else if (InAppData::IsDoubleCoins(productId)) {
        // The requested item is left out here, even if there is one.
        LogWithMissionSet(IsDoubleCoinsPopupShown() ? Flurry::EVENT_INAPPPURCHASE_DOUBLECOINS_POPUP
                                                    : Flurry::EVENT_INAPPPURCHASE_DOUBLECOINS);
    }
}

}  // namespace dashmere
