#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "profile/catalogues/Characters.h"
#include "profile/catalogues/PowerupType.h"
#include "profile/catalogues/Trophies.h"

namespace engine {
class Label;
}

namespace dashmere {

// The caption under a reward. Each Setup leaves it transparent, for the popup to fade in.
class CelebrationPopupLabelTemplate final : public engine::Component {
public:
    static void Describe(engine::Fields<CelebrationPopupLabelTemplate>& fields);

    // That of the big label, which alone fades.
    float Alpha() const;
    void SetAlpha(float alpha);

    // Empty until `UpdateCoins`.
    void SetupCoins();
    void UpdateCoins(int amount, bool mega);
    void SetupPowerup(PowerupType type, int amount);
    void SetupKeys(int amount);
    // Before the tokens are credited.
    void SetupToken(Characters::CharacterType character, int amount);
    void SetupTrophy(Trophies::Trophy trophy);
    void SetupMedal();
    void SetupCharacter(const std::string& name);
    void SetupSpecialBoard(const std::string& name);
    // A board that an event only lends.
    void SetupEventSpecialBoard(const std::string& name);

    void SetColors(engine::Color text, engine::Color effect);

private:
    void OnEnable() override { SetMegaLook(false); }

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
