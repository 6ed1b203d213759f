/*
 * Takes a purchase from the request to the delivered goods. A request goes to Billing behind a
 * waiting overlay, and its answer arrives later through the events that are subscribed to while
 * the component is enabled. A purchase is parsed, granted and saved, and then acknowledged, with
 * the transaction history guarding against a second delivery. Restored and unacknowledged orders
 * take the same path, so the handlers cannot assume that the player has just asked for something.
 * The component's fields carry what an answer lacks, such as the requested product, the waiting
 * initiator and the kind of restore.
 */
#include "monetisation/store/InAppManager.h"

#include <algorithm>

#include "common/device/DeviceUtility.h"
#include "engine/audio/AudioMixer.h"
#include "engine/base/Log.h"
#include "engine/base/text/Numbers.h"
#include "engine/base/text/Text.h"
#include "engine/device/Screen.h"
#include "engine/device/storage/Preferences.h"
#include "monetisation/store/Billing.h"
#include "monetisation/store/DiscountHelper.h"
#include "monetisation/store/PurchaseAnalytics.h"
#include "monetisation/store/PurchaseHandler.h"
#include "profile/PlayerInfo.h"
#include "profile/text/Strings.h"
#include "runui/revive/SaveMeManager.h"
#include "ui/carousels/CharacterScreen.h"
#include "ui/navigation/UIScreenController.h"

namespace dashmere {
namespace {

using DataType = InAppData::DataType;

constexpr const char* RESTORED_KEY = "inapp_restore_transactions";
constexpr float RESTORE_RETRY_SECONDS = 5;

constexpr const char* NO_STORE_TITLE = "Alert";
constexpr const char* NO_STORE_MESSAGE =
    "There was an error while trying to connect to the server. Please try again later!";

// How an alert names its first button.
constexpr const char* FIRST_BUTTON = "0";

// Holds the one manager for the static methods below. An empty reference means that there is none
// yet.
struct RunningManager {
    engine::Ref<InAppManager> instance;
};

// For a shortfall of one, and of more.
struct ShortfallTexts {
    // Whatever is not above one takes the singular text, so a shortfall of 0 does too.
    StringID For(int shortfall) const { return shortfall <= 1 ? one : multiple; }

    StringID one;
    StringID multiple;
};

using enum StringID;
constexpr ShortfallTexts COINS_OFFER{PURCHASE_COINS_ONE_ANDROID, PURCHASE_COINS_MULTIPLE_ANDROID};
constexpr ShortfallTexts KEYS_OFFER{PURCHASE_KEYS_ONE_ANDROID, PURCHASE_KEYS_MULTIPLE_ANDROID};
constexpr ShortfallTexts COINS_NO_OFFER{PURCHASE_COINS_ONE_NO_INTERNET, PURCHASE_COINS_MULTIPLE_NO_INTERNET};
constexpr ShortfallTexts KEYS_NO_OFFER{PURCHASE_KEYS_ONE_NO_INTERNET, PURCHASE_KEYS_MULTIPLE_NO_INTERNET};

// The store may answer while the game is still loading, and has no menus.
UIScreenController* Menus() {
    return UIScreenController::isInstanced() ? &UIScreenController::Instance() : nullptr;
}

void BeginWaiting() {
    engine::Screen::SetKeptAwake(true);
    if (Menus()) Menus()->ShowInAppPurchaseOverlay();
}

// The handlers below call this for each answer, also for orders that come at the start with no
// BeginWaiting before them. It must therefore stay harmless when nothing is waiting.
void EndWaiting() {
    if (Menus()) Menus()->HideInAppPurchaseOverlay();
    engine::Screen::SetKeptAwake(false);
}

// Says whether the store has taken the request, for whose answer the game then waits.
bool Ask(const std::function<bool()>& request) {
    BeginWaiting();
    if (request()) return true;

    // No answer follows a refused request, so nothing else would take the overlay down and let the
    // screen sleep again.
    EndWaiting();
    return false;
}

void DeliverBundle(const InAppProfile& bundle) {
    PlayerInfo& player = PlayerInfo::Instance();
    player.AddCoins(bundle.amountOfCoins);
    player.AddKeys(bundle.amountOfKeys);
    player.IncreaseUpgradeAmount(PowerupType::hoverboard, bundle.amountOfHoverboards);
    player.IncreaseUpgradeAmount(PowerupType::scorebooster, bundle.amountOfScoreboosters);
    player.IncreaseUpgradeAmount(PowerupType::headstart2000, bundle.amountOfHeadstarts);
    player.UpdateLastPurchasedBundle();
}

void DeliverPackOrBundle(const std::string& productId) {
    // The id must be in the catalogue. Parse lets through only listed products and characters, and
    // Grant keeps the characters away from here.
    const InAppProfile& listed = InAppData::inAppData.at(productId);
    const std::optional<int> pack = InAppData::PackOf(productId);
    if (!pack) return DeliverBundle(listed);

    const bool isTwin = productId == InAppData::TwinId(*pack);
    // The bonus is worked out at delivery, so an order that arrives after the sale has closed
    // still gets it while the setting remains. With a modifier of 5, the twin of the 25-key pack
    // gives 30.
    const int amount = isTwin ? DiscountHelper::TwinWithBonus(*pack).amount() : listed.amount();
    if (listed.type == DataType::Coin) {
        PlayerInfo::Instance().AddCoins(amount);
    } else {
        PlayerInfo::Instance().AddKeys(amount);
    }
}

}  // namespace

struct InAppManager::Order {
    // Nothing for an answer that does not name an order and a product of ours.
    static std::optional<Order> Parse(const std::string& answer) {
        const std::vector<std::string> parts = engine::Split(answer, ',');
        // Parts after the second are ignored. An empty order id is refused because the history and
        // the acknowledgement are both keyed by it.
        if (parts.size() < 2 || parts[0].empty()) return std::nullopt;

        const Order order{parts[0], parts[1], InAppData::CharacterOf(parts[1])};
        // Characters are missing from the catalogue, so they are accepted by their own lookup. An
        // id with the character prefix but an unknown name is neither, and gives nothing.
        return order.character || InAppData::inAppData.contains(order.productId) ? std::optional(order) : std::nullopt;
    }

    std::string id;
    std::string productId;
    // Empty for packs, bundles and double coins. Granting and refunding both branch on it.
    std::optional<Characters::CharacterType> character;
};

ENGINE_COMPONENT(InAppManager);

// The native popups call back by these names, so the strings must match those that are passed to
// showNativePopupWithCallback.
void InAppManager::Describe(engine::Fields<InAppManager>& fields) {
    fields.Message("NativePurchaseInappPack", &InAppManager::NativePurchaseInappPack);
    fields.Message("NativePurchaseFail", &InAppManager::NativePurchaseFail);
}

void InAppManager::Init() {
    if (IsInstanced()) return;

    // The popups address their answers to this name, so the object must carry it and outlive the
    // scene in which it was made.
    const auto object = engine::Object::Create(GAME_OBJECT_NAME);
    object->KeepAcrossScenes();
    engine::Service<RunningManager>().instance = object->AddComponent<InAppManager>();
}

// Creates the manager on first use, so callers need not run Init before. IsInstanced asks without
// creating one.
InAppManager& InAppManager::Instance() {
    Init();
    return *engine::Service<RunningManager>().instance;
}

bool InAppManager::IsInstanced() {
    return static_cast<bool>(engine::Service<RunningManager>().instance);
}

void InAppManager::OnEnable() {
    Billing& store = Billing::Instance();
    store.OnRequestSuccessful.Add(this, &InAppManager::RequestSuccessful);
    store.OnRequestFailed.Add(this, &InAppManager::RequestFailed);
    // A cancelled request ends in the same way as a failed one, and the error text of either is
    // not used.
    store.OnRequestCancelled.Add(this, &InAppManager::RequestFailed);
    store.OnPurchased.Add(this, &InAppManager::PurchaseStatePurchased);
    store.OnCancelled.Add(this, &InAppManager::PurchaseStateCanceled);
    store.OnRefunded.Add(this, &InAppManager::PurchaseStateRefunded);
    store.OnRestoreFinished.Add(this, &InAppManager::RestoreFinished);
    store.OnRestoreFailed.Add(this, &InAppManager::RestoreFailure);
}

void InAppManager::OnStart() {
    productRequestSucceeded = Billing::Instance().IsSupported();
    // Orders that were left unacknowledged by an earlier run come back through
    // PurchaseStatePurchased, like new ones.
    Billing::Instance().RequestUnacknowledgedOrders();
    Start(RestoreManagedAppPurchases());
}

void InAppManager::OnDisable() {
    Billing& store = Billing::Instance();
    // These must be the same events as in OnEnable. One that is added there but not listed here
    // would go on calling a disabled manager.
    for (auto* answer :
         {&store.OnRequestSuccessful, &store.OnRequestFailed, &store.OnRequestCancelled, &store.OnPurchased,
          &store.OnCancelled, &store.OnRefunded, &store.OnRestoreFinished, &store.OnRestoreFailed}) {
        answer->RemoveAll(this);
    }
}

// Asking

void InAppManager::BuyInApp(const std::string& purchaseId) {
    // Remembered because a failed request is answered with an error text and not with the product.
    // RequestFailed reads it from here.
    _requestedProduct = purchaseId;
    Billing& store = Billing::Instance();
    // An unsupported store is not asked at all, so no overlay flashes up. Once the store has taken
    // the request, the rest happens in the handlers of its answers.
    if (store.IsSupported() && Ask([&] { return store.Buy(purchaseId); })) return;

    // A waiting initiator hears of the failure at once, while a revive is skipped only when the
    // player answers the alert, in NativePurchaseFail.
    LimitedCharacterPurchaseFailed(purchaseId);
    DeviceUtility::showNativePopupWithCallback(GAME_OBJECT_NAME, "NativePurchaseFail", NO_STORE_TITLE, NO_STORE_MESSAGE,
                                               "Ok");
}

void InAppManager::BuyExpiredLimitedCharacter(const std::string& inappId, PurchaseHandler& sender) {
    InAppManager& manager = Instance();
    // Both fields are set before the purchase starts, because BuyInApp can fail on the spot and
    // then looks for the initiator.
    manager.characterPurchaseInitiator = sender;
    manager._awaitedCharacter = inappId;
    if (!inappId.empty()) manager.BuyInApp(inappId);
}

void InAppManager::NativePurchaseFail(const std::string& message) {
    inAppPurchaseKey.clear();
    if (message == FIRST_BUTTON) NativePurchaseFinished(false);
}

void InAppManager::NativePurchaseFinished(bool success) {
    EndWaiting();
    if (success) {
        SaveMeManager::SendReviveIfPurchaseSucceeded();
    } else {
        SaveMeManager::SkipReviveIfPurchaseFailed();
    }
}

// A shortfall

engine::OrderedMap<std::string, InAppProfile> InAppManager::GetRunningInappData() {
    engine::OrderedMap<std::string, InAppProfile> packs;
    for (int pack = 0; pack < InAppData::PACK_COUNT; ++pack) {
        // Each pack has exactly one entry, either its twin with the bonus or the pack itself, so
        // both can never be on offer together. Bundles and double coins are left out.
        if (DiscountHelper::IsPackOnSale(pack)) {
            packs[InAppData::TwinId(pack)] = DiscountHelper::TwinWithBonus(pack);
        } else {
            packs[InAppData::PackId(pack)] = InAppData::inAppData.at(InAppData::PackId(pack));
        }
    }
    return packs;
}

int InAppManager::BalanceOf(DataType currency) {
    const PlayerInfo& player = PlayerInfo::Instance();
    // Whatever is not Coin is read as keys, so callers should pass only Coin or Key.
    return currency == DataType::Coin ? player.amountOfCoins() : player.amountOfKeys();
}

void InAppManager::SetupNativePopup(int cost, const std::string& senderName, DataType type) {
    // Refreshed here because it decides whether there is an offer, and is read once more when the
    // popup is answered.
    productRequestSucceeded = Billing::Instance().IsSupported();
    itemRequested = senderName;

    const bool isCoins = type == DataType::Coin;
    // A cost of 50,000 with 42,000 coins in hand leaves 8,000 to find. With no sale on, the pack
    // of 7,500 is too small and the one of 45,000 is offered.
    const int shortfall = engine::SaturatingSubtract(cost, BalanceOf(type));
    const auto packs = GetRunningInappData();
    const auto offer = std::ranges::find_if(packs, [&](const auto& entry) {
        const InAppProfile& pack = entry.second;
        // Without a supported store no pack matches, and the popup falls back to the texts without
        // an offer.
        return productRequestSucceeded && pack.validInApp && pack.type == type && pack.amount() >= shortfall;
    });
    // Kept for NativePurchaseInappPack, since the popup's answer carries only the button and not
    // the product.
    inAppPurchaseKey = offer == packs.end() ? "" : offer->first;

    const std::string& title = Strings::Get(isCoins ? NOT_ENOUGH_COINS : NOT_ENOUGH_KEYS);
    if (offer != packs.end()) {
        const StringID text = (isCoins ? COINS_OFFER : KEYS_OFFER).For(shortfall);
        DeviceUtility::showNativePopupWithCallback(GAME_OBJECT_NAME, "NativePurchaseInappPack", title,
                                                   Strings::Format(text, shortfall, offer->second.amount()), "Cancel",
                                                   "Buy");
    } else if (isCoins) {
        DeviceUtility::showNativePopup(title, Strings::Format(COINS_NO_OFFER.For(shortfall), shortfall), "Ok");
    } else {
        // A revive may be waiting to hear that no keys are coming.
        DeviceUtility::showNativePopupWithCallback(GAME_OBJECT_NAME, "NativePurchaseInappPack", title,
                                                   Strings::Format(KEYS_NO_OFFER.For(shortfall), shortfall), "Ok");
    }
}

void InAppManager::NativePurchaseInappPack(const std::string& message) {
    // The offer is taken out as it is read, so it does not outlive the popup that made it.
    const std::string offer = std::exchange(inAppPurchaseKey, {});
    // The first button is "Cancel" when there is an offer and "Ok" when there is none. Both mean
    // that no purchase follows.
    if (message == FIRST_BUTTON) {
        SaveMeManager::SkipReviveIfPurchaseFailed();
    } else if (productRequestSucceeded) {
        BuyInApp(offer);
    }
}

// The store's answers

void InAppManager::RequestSuccessful() {
    // Nothing is granted here, for this says only that the request went through. The goods come
    // with OnPurchased.
    EndWaiting();
}

void InAppManager::RequestFailed() {
    LimitedCharacterPurchaseFailed(_requestedProduct);
    NativePurchaseFinished(false);
}

void InAppManager::PurchaseStateCanceled(const std::string& answer) {
    // The answer names its own product, so the one remembered from the last request is not needed.
    // An answer that cannot be parsed still ends the waiting.
    if (const auto order = Order::Parse(answer)) LimitedCharacterPurchaseFailed(order->productId);
    NativePurchaseFinished(false);
}

// The store hears that the order has been seen to only once the save that holds its goods is stored, so that an order
// which the game did not live to save comes again. The history then keeps it from being granted twice. The goods, the
// order's history and the celebration that the waiting button queues land in one save.
void InAppManager::PurchaseStatePurchased(const std::string& answer) {
    const PlayerInfo::SaveHold oneSave;
    if (const auto order = Order::Parse(answer)) {
        Grant(*order);
        // The id is copied into the callback because the order is local to this method and the
        // save may finish later.
        PlayerInfo::Instance().SaveThen([id = order->id] { Billing::Instance().Acknowledge(id); });
    } else {
        // An answer that does not parse is neither granted nor acknowledged.
        PlayerInfo::Instance().SaveIfDirty();
    }
    // Cleared only after Grant, which logs the item for which the purchase was made.
    itemRequested.clear();
    EndWaiting();
}

// What is owned for good is set to owned whatever the history says. What is used up is given once for each order.
void InAppManager::Grant(const Order& order) {
    const bool isDoubleCoins = InAppData::IsDoubleCoins(order.productId);
    const bool isUsedUp = !isDoubleCoins && !order.character;
    if (isDoubleCoins) GrantDoubleCoins();
    // This stands before the history check, so that an order which is already known, as in a
    // restore, still gives the character back.
    if (order.character) LimitedCharacterPurchaseSuccesful(order, isRestoredManually);

    PlayerInfo& player = PlayerInfo::Instance();
    // An order that is already in the history stops here, with no second count, goods or sound.
    if (!player.AddTransactionToHistory(order.id, order.productId)) return;

    player.SetInAppPurchaseCount(engine::SaturatingAdd(player.inAppPurchaseCount(), 1));
    if (isUsedUp) DeliverPackOrBundle(order.productId);
    onPurchaseSuccess();
    LogFlurry(order.productId, itemRequested);
    // Characters and double coins end here, because the sound and the revive belong to goods that
    // are used up. The caller still ends the waiting for them.
    if (!isUsedUp) return;

    if (purchaseSuccessSound) engine::AudioMixer::Instance().PlayOnce(purchaseSuccessSound);
    NativePurchaseFinished(true);
}

void InAppManager::GrantDoubleCoins() {
    // Double coins that are already owned bring no slide-in and do not count as something newly
    // restored.
    if (PlayerInfo::Instance().hasDoubleCoins()) return;

    hasRestoredNewItems = true;
    PlayerInfo::Instance().SetHasDoubleCoins(true);
    if (Menus()) Menus()->QueueSlideIn(SlideInType::Unlock, "Double Coins");
}

void InAppManager::LimitedCharacterPurchaseSuccesful(const Order& order, bool showUnlock) {
    const Characters::Model& model = Characters::characterData.at(*order.character);
    // Must be read before the tokens are collected, since they are what completes the collection.
    const bool isNew = !PlayerInfo::Instance().IsCollectionComplete(*order.character);
    if (isNew) {
        PlayerInfo::Instance().CollectToken(*order.character, model.Price);
        hasRestoredNewItems = true;
    }
    // The initiator is told even if the character was already owned, so that it is not left
    // waiting.
    if (const auto initiator = TakeInitiatorOf(order.productId)) {
        initiator->OnPurchaseCharacterWithInappSucceded(order.productId);
    }
    if (!isNew || !showUnlock || !Menus()) return;

    CharacterScreen::NextShow().forceRefreshOnCharacterScreen = true;
    Menus()->QueueSlideIn(SlideInType::Unlock, Strings::Get(model.name));
}

void InAppManager::LimitedCharacterPurchaseFailed(const std::string& productId) {
    if (const auto initiator = TakeInitiatorOf(productId)) initiator->OnPurchaseCharacterWithInappFailed();
}

engine::Ref<PurchaseHandler> InAppManager::TakeInitiatorOf(const std::string& productId) {
    // Characters are compared rather than ids, because one character can be written in different
    // case, or by its model's name or its kind's.
    if (InAppData::CharacterOf(productId) != InAppData::CharacterOf(_awaitedCharacter)) return nullptr;
    // Taking the reference out means that an initiator hears of its purchase once, even if the
    // store repeats the answer.
    return std::exchange(characterPurchaseInitiator, nullptr);
}

// Packs and bundles stay with the player, who may have spent them.
void InAppManager::PurchaseStateRefunded(const std::string& answer) {
    EndWaiting();
    const std::optional<Order> order = Order::Parse(answer);
    if (!order) return;

    PlayerInfo& player = PlayerInfo::Instance();
    // The count and the tokens go down only if the order was still in the history, so a repeated
    // refund does not take them twice.
    if (player.RemoveTransactionFromHistory(order->id)) {
        player.SetInAppPurchaseCount(engine::SaturatingSubtract(player.inAppPurchaseCount(), 1));
        if (order->character)
            player.DecreaseToken(*order->character, Characters::characterData.at(*order->character).Price);
    }
    // Either of the two ids can have paid for double coins, so refunding one leaves them in place
    // while the other is in the history. The refunded order has to be out of the history before
    // this check.
    const auto isPaidFor = [&](const char* id) { return player.HasTransactionHistoryItemId(id); };
    if (InAppData::IsDoubleCoins(order->productId) &&
        std::ranges::none_of(InAppData::LIST_OF_MANAGED_INAPP_IDS, isPaidFor)) {
        player.SetHasDoubleCoins(false);
    }
    player.SaveIfDirty();
}

// Restoring

engine::Routine InAppManager::RestoreManagedAppPurchases() {
    // The first try comes before any waiting. With 10 seconds left, the tries fall at 0, 5 and 10
    // seconds, and then the routine gives up.
    while (!RestoreTransactions() && restoreTimeout > 0) {
        restoreTimeout -= RESTORE_RETRY_SECONDS;
        co_await engine::Seconds(RESTORE_RETRY_SECONDS);
    }
}

// Once for an installation.
bool InAppManager::RestoreTransactions() {
    if (engine::Preferences::HasKey(RESTORED_KEY)) return true;

    hasRestoredNewItems = false;
    const bool isAccepted = Billing::Instance().RestoreTransactions();
    // While the accepted restore at the start runs, this keeps character unlocks and restore
    // messages from popping up unasked.
    isRestoredManually = !isAccepted;
    if (isAccepted) engine::Preferences::SetInt(RESTORED_KEY, 1);
    return isAccepted;
}

void InAppManager::StartRestoreAndroid(std::function<void()> onFinishDelegate) {
    onRestoreFinishDelegate = std::move(onFinishDelegate);
    if (!Billing::Instance().IsSupported()) return;

    // Reset for this restore, so that items found by an earlier one cannot hide the message that
    // there was nothing to restore.
    hasRestoredNewItems = false;
    isRestoredManually = true;
    if (!Ask([] { return Billing::Instance().RestoreTransactions(); })) {
        DeviceUtility::showNativePopup(NO_STORE_TITLE, NO_STORE_MESSAGE, "Ok");
    }
}

void InAppManager::RestoreFinished() {
    EndWaiting();
    // Read for this answer and set back to true in one step, so that characters bought afterwards
    // show their unlock again.
    const bool wasManual = std::exchange(isRestoredManually, true);
    if (wasManual && !hasRestoredNewItems && Menus()) {
        Menus()->QueueErrorMessageSlidein(Strings::Get(SLIDEIN_RESTORE_NO_PREVIOUS_PURCHASES));
    }
    // The delegate is moved out before it runs, so it may start another restore with a delegate of
    // its own without that one being erased.
    if (const auto onFinish = std::exchange(onRestoreFinishDelegate, nullptr)) onFinish();
}

void InAppManager::RestoreFailure() {
    EndWaiting();
    const bool wasManual = std::exchange(isRestoredManually, true);
    if (wasManual && Menus()) Menus()->QueueErrorMessageSlidein(Strings::Get(SLIDEIN_RESTORE_NETWORK_PROBLEM));
    // After a failure the delegate is dropped without being called, so it cannot fire at the end
    // of a later restore.
    onRestoreFinishDelegate = nullptr;
}

}  // namespace dashmere
