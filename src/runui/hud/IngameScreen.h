#pragma once

#include "ui/navigation/UIScreen.h"

namespace engine {
class Label;
}

namespace dashmere {

class HuntCounter;
class MultiplierLabel;
class ResumeCountdown;
class SlideinPowerupHelper;

// The HUD. It also keeps the score: the metres are scored only while it shows.
class IngameScreen final : public UIScreen {
public:
    static void Describe(engine::Fields<IngameScreen>& fields);
    // Empty, with an error, when another screen is on top.
    static engine::Ref<IngameScreen> OnTop();

    void Init() override;
    void Show() override;
    void Hide() override;

    void SetPauseButtonVisibility(bool isActive) { pauseButton->SetActive(isActive); }

private:
    void Update() override;

    void OnGameStarted();
    void OnCoinsChanged();
    void ShowHuntCounterWhileTheHuntRuns();
    void UpdateScoreLabel();
    void AnimateCoinLabel();
    static void NoteTouchOnButton();

    engine::Ref<engine::Label> scoreLabel;
    engine::Ref<engine::Object> scoreBG;
    engine::Ref<engine::Object> _multiplier;
    engine::Ref<MultiplierLabel> multiplierLabel;
    engine::Ref<engine::Label> coinLabel;
    engine::Ref<engine::Object> coinBG;
    engine::Ref<engine::Object> pauseButton;
    engine::Ref<HuntCounter> itemHuntCounter;
    engine::Ref<ResumeCountdown> countdown;
    engine::Ref<SlideinPowerupHelper> slideinPowerupHelper;

    // The layout for six digits.
    float _originalWidthForScoreBG = 0;
    engine::Vec3 _originalScoreLabelPosition{0};
    engine::Vec3 _originalMultiplierPosition{0};

    // As the label shows it.
    int score = -1;
    float lerpFactorCoins = 0;
};

}  // namespace dashmere
