#pragma once

#include "engine/base/Services.h"

namespace dashmere {

// The price of a revive, and the answers to its offer.
class SaveMeManager {
public:
    static bool IsSaveMePopupEnabled();

    // In keys. It doubles with each revive of a run.
    static int GetNumberOfKeysToSaveMe() { return State()._numberOfUsedKeysInCurrentRun; }
    static void IncrementNumberOfUsedKeys();
    static void ResetSaveMeForNewRun() { State()._numberOfUsedKeysInCurrentRun = 1; }

    // The player takes the offer: pays for it, or goes to buy the keys that are missing.
    static void AcceptOffer();
    static void DeclineOffer();

    // How a purchase has ended. They ignore one that did not begin at the offer.
    static void SendReviveIfPurchaseSucceeded();
    static void SkipReviveIfPurchaseFailed();

private:
    struct Record {
        int _numberOfUsedKeysInCurrentRun = 1;
        bool IS_PURCHASE_MADE_FROM_INGAME = false;
    };

    static Record& State() { return engine::Service<Record>(); }
    static void SetPurchaseRunning(bool isRunning);
    static bool IsWaitingForPurchase();
    static void PayAndRevive();
};

}  // namespace dashmere
