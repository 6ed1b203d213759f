#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "profile/records/CelebrationReward.h"

namespace engine {
class Label;
}

namespace dashmere {

// The caption under a reward.
class CelebrationPopupLabelTemplate final : public engine::Component {
public:
    static void Describe(engine::Fields<CelebrationPopupLabelTemplate>& fields);

    // Names a reward that has not been paid yet, and fades in. That of coins is empty until `UpdateCoins`.
    void Show(const CelebrationReward& reward);
    void UpdateCoins(int amount, bool mega);

    void SetColors(engine::Color text, engine::Color effect);

private:
    void OnEnable() override { SetMegaLook(false); }

    void Setup(const CelebrationReward& reward);
    void SetupPowerup(PowerupType type, int amount);
    void SetupKeys(int amount);
    void SetupToken(Characters::CharacterType character, int amount);
    void SetupTrophy(Trophies::Trophy trophy);
    void SetupCharacter(Characters::CharacterType character, int outfit);
    void SetupSpecialBoard(Hoverboards::BoardType board);

    void SetTexts(const std::string& big, const std::string& sub = {});
    void SetMegaLook(bool isMega);

    engine::Ref<engine::Label> bigLabel;
    engine::Ref<engine::Label> subLabel;
    engine::Ref<engine::Object> normalStateGO;
    engine::Ref<engine::Object> megaJackpotStateGO;
    engine::Ref<engine::Label> jackpotBigLabel;
    engine::Ref<engine::Label> jackpotSubLabel;
};

}  // namespace dashmere
