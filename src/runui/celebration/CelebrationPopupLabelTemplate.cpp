#include "runui/celebration/CelebrationPopupLabelTemplate.h"

#include "engine/widgets/Label.h"
#include "missions/events/DZEventsManager.h"
#include "profile/PlayerInfo.h"
#include "profile/catalogues/CharacterThemes.h"
#include "profile/catalogues/Upgrades.h"
#include "profile/text/Strings.h"
#include "runui/celebration/CelebrationTweens.h"

namespace dashmere {

namespace {

constexpr float FADE_IN_SECONDS = 0.2f;

std::string Counted(int amount, const std::string& name) {
    return std::to_string(amount) + "x " + name;
}

}  // namespace

ENGINE_COMPONENT(CelebrationPopupLabelTemplate);

void CelebrationPopupLabelTemplate::Describe(engine::Fields<CelebrationPopupLabelTemplate>& fields) {
    using Self = CelebrationPopupLabelTemplate;
    fields.Required("bigLabel", &Self::bigLabel);
    fields.Required("subLabel", &Self::subLabel);
    fields.Required("normalStateGO", &Self::normalStateGO);
    fields.Required("megaJackpotStateGO", &Self::megaJackpotStateGO);
    fields.Required("jackpotBigLabel", &Self::jackpotBigLabel);
    fields.Required("jackpotSubLabel", &Self::jackpotSubLabel);
}

void CelebrationPopupLabelTemplate::Show(const CelebrationReward& reward) {
    Setup(reward);
    bigLabel->SetAlpha(0);
    Start(AnimateAlpha(bigLabel, FADE_IN_SECONDS, 1));
}

void CelebrationPopupLabelTemplate::Setup(const CelebrationReward& reward) {
    switch (reward.rewardType) {
        case CelebrationRewardType::powerup: return SetupPowerup(reward.powerupType, reward.amount);
        case CelebrationRewardType::keys: return SetupKeys(reward.amount);
        case CelebrationRewardType::token: return SetupToken(reward.characterType, reward.amount);
        case CelebrationRewardType::trophy: return SetupTrophy(reward.trophyType);
        case CelebrationRewardType::medal: return SetTexts(Strings::Get(StringID::CELEBRATION_POPUP_MEDAL_BIG_LABEL));
        case CelebrationRewardType::character: return SetupCharacter(reward.characterType, reward.characterOutfitIndex);
        case CelebrationRewardType::specialBoard: return SetupSpecialBoard(reward.boardType);
        default: return SetTexts("");
    }
}

void CelebrationPopupLabelTemplate::UpdateCoins(int amount, bool mega) {
    const std::string coins =
        Strings::Format(StringID::CELEBRATION_POPUP_COINS_AMOUNT, engine::FormatText("{0:#,###0}", amount));
    if (!mega) return SetTexts(coins);
    SetMegaLook(true);
    jackpotBigLabel->SetText(Strings::Get(StringID::CELEBRATION_LABEL_TEMPLATE_MEGA_JACKPOT));
    jackpotSubLabel->SetText(coins);
}

void CelebrationPopupLabelTemplate::SetupPowerup(PowerupType type, int amount) {
    const Upgrade* upgrade = Upgrades::upgrades.Find(type);
    if (!upgrade) return;
    SetTexts(Counted(amount, Strings::Get(upgrade->GetName())), Strings::Get(upgrade->mysteryBoxDescription));
}

void CelebrationPopupLabelTemplate::SetupKeys(int amount) {
    SetTexts(Strings::Format(
        amount > 1 ? StringID::CELEBRATION_POPUP_KEYS_AMOUNT : StringID::CELEBRATION_POPUP_KEY_AMOUNT, amount));
}

void CelebrationPopupLabelTemplate::SetupToken(Characters::CharacterType character, int amount) {
    const Characters::Model& model = Characters::characterData.at(character);
    const std::string& name = Strings::Get(model.name);
    const int missing = model.Price - PlayerInfo::Instance().GetCollectedTokens(character) - amount;
    SetTexts(Counted(amount, model.TokenDisplayName()),
             missing > 0 ? Strings::Format(StringID::CELEBRATION_POPUP_COLLECT_MORE_TOKENS, missing, name)
                         : Strings::Format(StringID::CELEBRATION_POPUP_YOU_UNLOCKED_TROPHY, name));
}

void CelebrationPopupLabelTemplate::SetupTrophy(Trophies::Trophy trophy) {
    const TrophyData* data = Trophies::trophyData.Find(trophy);
    if (data) SetTexts(Strings::Get(data->name), Strings::Get(StringID::CELEBRATION_POPUP_TROPHY_SUBLABEL_TEXT));
}

void CelebrationPopupLabelTemplate::SetupCharacter(Characters::CharacterType character, int outfit) {
    const auto theme = CharacterThemes::GetThemeForCharacter(character, outfit);
    const StringID name = theme ? theme->title : Characters::characterData.at(character).name;
    SetTexts(Strings::Format(StringID::CELEBRATION_POPUP_CHARACTER_UNLOCK, Strings::Get(name)));
}

// An event's board is only lent.
void CelebrationPopupLabelTemplate::SetupSpecialBoard(Hoverboards::BoardType board) {
    const bool isTrial = DZEventsManager::ActiveEventType() == DZEventType::SpecialPowerBoard &&
                         DZEventsManager::GetEventElementType<Hoverboards::BoardType>() == board;
    SetTexts(Strings::Format(
        isTrial ? StringID::CELEBRATION_POPUP_EVENT_BOARD_TRYOUT : StringID::CELEBRATION_POPUP_BOARD_UNLOCK,
        Strings::Get(Hoverboards::boardData.at(board).name)));
}

void CelebrationPopupLabelTemplate::SetColors(engine::Color text, engine::Color effect) {
    for (const auto& label : {bigLabel, subLabel}) {
        label->SetColor(text);
        label->effectColor = effect;
    }
}

void CelebrationPopupLabelTemplate::SetTexts(const std::string& big, const std::string& sub) {
    bigLabel->SetText(big);
    subLabel->SetText(sub);
}

void CelebrationPopupLabelTemplate::SetMegaLook(bool isMega) {
    normalStateGO->SetActive(!isMega);
    megaJackpotStateGO->SetActive(isMega);
}

}  // namespace dashmere
