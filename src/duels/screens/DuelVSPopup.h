/*
 * Declares a popup that needs its opponent set before Show, through a slot that all instances
 * share. The duel itself belongs to the instance and may arrive later, so the private methods
 * split into drawing what is known and handling the request and its answer.
 */
#pragma once

#include <memory>

#include "duels/service/Duel.h"
#include "runui/pause/DuelPopup.h"

namespace dashmere {

class DuelStage;
class Friend;
class UIButtonOverlayOff;

// The player face to face with a friend, before the run. It asks the server for a duel when the two have none.
class DuelVSPopup final : public DuelPopup {
public:
    // Seconds, both counted from Show. The first must stay the shorter one, or the popup would
    // give up before it asks.
    static constexpr float DUEL_MINIMUM_WAITING_TIME = 1;
    static constexpr float DUEL_MAXIMUM_WAITING_TIME = 10;

    static void Describe(engine::Fields<DuelVSPopup>& fields);

    // Call it before queuing the popup.
    static void SetCurrentOpponent(std::shared_ptr<Friend> opponent) { currentOpponent() = std::move(opponent); }

    void Show() override;
    void Hide() override;

    void OnGoClicked();
    void OnBoostsClicked();
    void OnLaterClicked();
    void OnDuelsClicked() { OnLaterClicked(); }

private:
    // Returns a reference to the shared slot, so assigning to it changes the opponent.
    static std::shared_ptr<Friend>& currentOpponent();

    void CreateWidgets();
    void CreateModels();
    void Present(const std::optional<Duel>& duel);
    void SetButtonsActive(bool active);
    void OfferOnlyTheWayBack(bool only);

    engine::Routine RequestDuelAfterSeconds(float seconds);
    engine::Routine KillIfExpired(float seconds);
    void RequestDuel(int opponentId);
    void OnDuelReceived(const std::optional<Duel>& receivedDuel, DuelResultCode resultcode);
    void OnDuelRetrievalFailed();
    void OnDuelRetrievedAlreadyStarted();
    void Reset();

    engine::Ref<engine::Widget> widgetContainer;
    engine::Ref<DuelStage> stage;
    engine::Ref<UIButtonOverlayOff> laterButton, boostsButton, goButton;
    engine::Ref<engine::Object> duelsButton;

    // Empty until the first Show creates both widgets.
    engine::Ref<DuelTypeHeaderHelper> duelHeader;
    engine::Ref<DuelStatsPrefab> duelStats;
    // Empty while an answer is awaited and after a failure, and OnGoClicked then does nothing.
    std::optional<Duel> currentDuel;
};

}  // namespace dashmere
