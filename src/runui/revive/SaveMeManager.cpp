/*
 * Settles the revive offer. Accepting it spends the keys at once or, if there are too few, closes
 * the popup and starts a purchase, whose outcome comes back through the two purchase methods.
 * Declining lets the run end. Price and purchase flag live in one shared record, and the flag is
 * also copied to ReviveState.
 */
#include "runui/revive/SaveMeManager.h"

#include <algorithm>

#include "common/analytics/Flurry.h"
#include "core/ReviveState.h"
#include "engine/base/text/Numbers.h"
#include "missions/sets/MissionsManager.h"
#include "monetisation/store/PurchaseHandler.h"
#include "profile/PlayerInfo.h"
#include "runui/hud/IngameScreen.h"
#include "runui/revive/Revive.h"
#include "ui/navigation/UIScreenController.h"

namespace dashmere {

bool SaveMeManager::IsSaveMePopupEnabled() {
    return PlayerInfo::Instance().isSaveMePopupEnabled();
}

void SaveMeManager::IncrementNumberOfUsedKeys() {
    int& price = State()._numberOfUsedKeysInCurrentRun;
    // Goes 1, 2, 4, 8 and stays at the largest int instead of overflowing. The floor of 1 matters
    // because doubling zero would keep the price at zero.
    price = std::max(engine::SaturatingMultiply(price, 2), 1);
}

void SaveMeManager::AcceptOffer() {
    // Kept in a local because PayAndRevive raises the price, while the event and the mission need
    // what was paid.
    const int price = GetNumberOfKeysToSaveMe();
    if (price > PlayerInfo::Instance().amountOfKeys()) {
        // Set before the purchase starts, so that even an outcome reported at once finds the flag.
        SetPurchaseRunning(true);
        UIScreenController::Instance().ClosePopup();
        PurchaseHandler::Instance().PurchaseKeysToSaveMe(price);
        return;
    }

    PayAndRevive();
    UIScreenController::Instance().ClosePopup();
    Flurry::LogEventWithAParameter(Flurry::EVENT_SAVE_ME_PERFORMED, Flurry::EVENT_ARGKEY_AMOUNT, std::to_string(price));
    MissionsManager::Instance().PlayerDidThis(MissionTarget::SpendKeys, price);
}

void SaveMeManager::DeclineOffer() {
    UIScreenController::Instance().ClosePopup();
    Revive::Instance().SendSkipRevive();
    ResetSaveMeForNewRun();
}

void SaveMeManager::SendReviveIfPurchaseSucceeded() {
    if (IsWaitingForPurchase()) PayAndRevive();
}

void SaveMeManager::SkipReviveIfPurchaseFailed() {
    if (!IsWaitingForPurchase()) return;
    SetPurchaseRunning(false);
    Revive::Instance().SendSkipRevive();
}

void SaveMeManager::SetPurchaseRunning(bool isRunning) {
    State().IS_PURCHASE_MADE_FROM_INGAME = isRunning;
    ReviveState::Instance().IS_PURCHASE_RUNNING_INGAME = isRunning;
}

bool SaveMeManager::IsWaitingForPurchase() {
    return State().IS_PURCHASE_MADE_FROM_INGAME &&
           UIScreenController::Instance().GetTopScreenName() == UIScreens::INGAME_SCREEN;
}

// A player who has just bought keys is revived even when they fall short.
void SaveMeManager::PayAndRevive() {
    PlayerInfo& player = PlayerInfo::Instance();
    // With 3 keys and a price of 4 the balance becomes 0, not -1.
    player.SetAmountOfKeys(std::max(engine::SaturatingSubtract(player.amountOfKeys(), GetNumberOfKeysToSaveMe()), 0));
    SetPurchaseRunning(false);
    Revive::Instance().SendRevive();
    // Must follow the payment, which reads the same number.
    IncrementNumberOfUsedKeys();
    if (const auto hud = IngameScreen::OnTop()) hud->SetPauseButtonVisibility(true);
}

}  // namespace dashmere
