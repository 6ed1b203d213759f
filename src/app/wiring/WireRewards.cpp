/*
 * Passes the profile's rewards on to the reward manager and the queue of slide-ins, so that the
 * profile needs only the Rewards interface.
 */
#include "app/wiring/Wiring.h"
#include "profile/ports/Rewards.h"
#include "runui/rewards/RewardManager.h"
#include "ui/navigation/UIScreenController.h"
#include "ui/widgets/amounts/CoinLabelSizer.h"

namespace dashmere {

namespace {

class QueuedRewards final : public Rewards {
    void AddRewardToUnlock(CelebrationRewardOrigin origin) override { RewardManager::AddRewardToUnlock(origin); }

    void AnnounceDailyWordCoins(int coins) override {
        UIScreenController& screens = UIScreenController::Instance();
        // The amount is set before the slide-in is queued, so that it is in place when the
        // slide-in comes up.
        screens.coinReward->NewCoinAmount(coins);
        screens.QueueSlideIn(SlideInType::LettersCompleteCoins);
    }

    void AnnounceDailyWordMysteryBox() override {
        UIScreenController::Instance().QueueSlideIn(SlideInType::LettersCompleteMysteryBox);
    }
};

}  // namespace

void WireRewards() {
    engine::ProvideNew<Rewards, QueuedRewards>();
}

}  // namespace dashmere
