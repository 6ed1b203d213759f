#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "monetisation/store/InAppData.h"

namespace engine {
class AudioClip;
}  // namespace engine

namespace dashmere {

class PurchaseHandler;

// The game's side of buying for money. It asks `Billing`, grants each order once however often the store tells of it,
// takes back what is refunded, and restores what is owned.
class InAppManager final : public engine::Component {
public:
    static constexpr const char* GAME_OBJECT_NAME = "InAppManager";

    static void Describe(engine::Fields<InAppManager>& fields);

    // Makes its object, which outlasts the scenes, unless it is there. `Instance` does too.
    static void Init();
    static InAppManager& Instance();
    static bool IsInstanced();

    // The coin and key packs as they are sold now: one on sale is its twin, with the bonus added.
    static engine::OrderedMap<std::string, InAppProfile> GetRunningInappData();
    static int BalanceOf(InAppData::DataType currency);

    void BuyInApp(const std::string& purchaseId);

    // The sender hears once how the purchase of this product has ended.
    static void BuyExpiredLimitedCharacter(const std::string& inappId, PurchaseHandler& sender);

    // Says how much is missing for something, and offers the smallest pack that covers it.
    void SetupNativePopup(int cost, const std::string& senderName, InAppData::DataType type);

    // The restore that the player asks for. The callback runs only when it succeeds.
    void StartRestoreAndroid(std::function<void()> onFinishDelegate);

    // After a new order has been granted and recorded.
    engine::Event<> onPurchaseSuccess;

    // For when the store's prices have arrived. The game asks for no prices, so nothing raises it.
    engine::Event<> onProductRequestSuccess;

    std::shared_ptr<engine::AudioClip> purchaseSuccessSound;

private:
    struct Order;

    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    void NativePurchaseInappPack(const std::string& message);
    void NativePurchaseFail(const std::string& message);
    void NativePurchaseFinished(bool success);

    void RequestSuccessful();
    void RequestFailed();
    void PurchaseStatePurchased(const std::string& answer);
    void PurchaseStateCanceled(const std::string& answer);
    void PurchaseStateRefunded(const std::string& answer);

    void Grant(const Order& order);
    void GrantDoubleCoins();
    void LimitedCharacterPurchaseSuccesful(const Order& order, bool showUnlock);
    void LimitedCharacterPurchaseFailed(const std::string& productId);
    engine::Ref<PurchaseHandler> TakeInitiatorOf(const std::string& productId);

    engine::Routine RestoreManagedAppPurchases();
    bool RestoreTransactions();
    void RestoreFinished();
    void RestoreFailure();

    // A request's failure does not say what it was for.
    std::string _requestedProduct;

    engine::Ref<PurchaseHandler> characterPurchaseInitiator;
    std::string _awaitedCharacter;

    // The pack on offer, and what the player was short for.
    std::string inAppPurchaseKey;
    std::string itemRequested;
    bool productRequestSucceeded = false;

    std::function<void()> onRestoreFinishDelegate;
    bool hasRestoredNewItems = false;

    // False only while the automatic restore runs, which says nothing to the player.
    bool isRestoredManually = true;
    float restoreTimeout = 30;
};

}  // namespace dashmere
