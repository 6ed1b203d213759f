#pragma once

#include <deque>
#include <optional>

#include "profile/records/CelebrationReward.h"
#include "profile/records/MysteryBoxType.h"
#include "ui/navigation/UIScreen.h"

namespace engine {
class Label;
class TouchArea;
}  // namespace engine

namespace dashmere {

class BragCelebrationHandler;
class CelebrationPopupLabelTemplate;
class CoinBoxSizer;
class HuntStripes;
class PrizeButton;
class RewardStage;

// Shows the pending rewards one by one and pays each, until none is left. A box waits for a tap; anything else shows
// itself. A reward leaves the queue in the same save that pays it, so the game may be stopped at any moment.
class CelebrationPopup final : public UIScreen {
public:
    static void Describe(engine::Fields<CelebrationPopup>& fields);

    void Init() override;
    void Show() override;
    void Hide() override;

    void FingerPressed();
    void FingerReleased();
    // Hurries the opening of a box.
    void SkipNow();

    void PrizeListNormalClicked() { ShowPrizeList(MysteryBoxType::Normal); }
    void PrizeListSuperClicked() { ShowPrizeList(MysteryBoxType::Super); }
    void ClosePrizeList();

private:
    const CelebrationReward& currentReward() const { return rewardsToUnlock.front(); }

    void SetupCelebrationScreen();
    engine::Routine PresentReward(bool fliesIn);
    void UpdateGui(CelebrationRewardOrigin origin);
    void ShowPrizeButton(CelebrationRewardOrigin origin);

    engine::Routine ShowReward(CelebrationReward reward);
    void ShowModel(const CelebrationReward& reward);
    engine::Routine OpenPrize(CelebrationReward reward);
    void ShowCaption(const CelebrationReward& reward);
    engine::Routine PayoutReward(CelebrationReward reward);
    void FinishOpening();
    void ClearReward();

    engine::Routine CountUpCoins(CelebrationReward reward);
    void FinishCountUp();

    void FadeContinueLabel(float alpha);
    void ShowPrizeList(MysteryBoxType type);
    void SetBoxWaiting(bool isWaiting);

    engine::Ref<RewardStage> stage;
    engine::Ref<HuntStripes> background;
    engine::Ref<engine::Object> boxRays;
    engine::Ref<PrizeButton> prizeButtonNormal;
    engine::Ref<PrizeButton> prizeButtonSuper;
    engine::Ref<engine::TouchArea> openButton;
    engine::Ref<engine::Object> newTrophyLabel;
    engine::Ref<engine::Object> itemHuntTopTitle;
    // These three are made under the overlay camera, in front of the models.
    engine::Ref<engine::Object> rewardLabelTemplate;
    engine::Ref<engine::Object> continueLabelPrefab;
    engine::Ref<engine::Object> _bragCelebrationHandlerPrefab;
    engine::Vec3 _labelPosition{0, -110, -5};
    engine::Vec3 _labelPositionCelebration{0, -160, -5};
    engine::Vec3 _continueLabelPosition{0, -210, -5};
    engine::Vec2 coinboxOffset{0};

    // The batch that is being shown, from the current reward on.
    std::deque<CelebrationReward> rewardsToUnlock;
    engine::Ref<engine::Object> coinbox;
    engine::Ref<CoinBoxSizer> sizer;
    engine::Ref<engine::Label> ContinueLabel;
    engine::Ref<CelebrationPopupLabelTemplate> _caption;
    engine::Ref<BragCelebrationHandler> _currentBragCelebrationHandler;
    engine::Ref<engine::Object> prizeList;
    // The coins of the count-up that is running.
    std::optional<int> _countedCoins;
    float _timeScaleBeforeCelebrationPopup = 1;
    bool _showsModel = false;
    bool openingBoxNow = false;
    bool _maySetTimeScale = false;
};

// On the celebration, the back key only closes the prize list.
class BackBtnCelebrationScreen final : public engine::Component {
    void Update() override;
};

}  // namespace dashmere
