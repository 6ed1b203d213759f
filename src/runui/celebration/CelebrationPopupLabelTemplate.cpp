/*
 * Turns a reward into the localised big and small text of its caption. The Setup methods end in
 * SetTexts, which makes the caption transparent before it replaces both strings, so a fade-in has
 * to start after them. Coins take two steps: SetupCoins blanks the caption, and UpdateCoins then
 * writes the number without touching the alpha. A mega jackpot goes to a second pair of labels,
 * shown by swapping two state objects, and only enabling the component brings the normal pair
 * back.
 */
#include "runui/celebration/CelebrationPopupLabelTemplate.h"

#include "engine/widgets/Label.h"
#include "profile/PlayerInfo.h"
#include "profile/catalogues/Upgrades.h"
#include "profile/text/Strings.h"

namespace dashmere {

namespace {

std::string Counted(int amount, const std::string& name) {
    return std::to_string(amount) + "x " + name;
}

std::string CoinText(int amount) {
    // The number becomes text first, so the localised sentence receives it already formatted.
    return Strings::Format(StringID::CELEBRATION_POPUP_COINS_AMOUNT, engine::FormatText("{0:#,###0}", amount));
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

float CelebrationPopupLabelTemplate::Alpha() const {
    return bigLabel->alpha();
}

void CelebrationPopupLabelTemplate::SetAlpha(float alpha) {
    bigLabel->SetAlpha(engine::Clamp01(alpha));
}

void CelebrationPopupLabelTemplate::SetupCoins() {
    SetTexts("");
}

// Leaves the alpha alone, so it can run repeatedly while the caption fades or stays visible.
void CelebrationPopupLabelTemplate::UpdateCoins(int amount, bool mega) {
    if (!mega) {
        bigLabel->SetText(CoinText(amount));
        subLabel->SetText("");
        return;
    }
    // The jackpot labels belong to the other look, so SetColors and SetAlpha do not reach them.
    SetMegaLook(true);
    jackpotBigLabel->SetText(Strings::Get(StringID::CELEBRATION_LABEL_TEMPLATE_MEGA_JACKPOT));
    jackpotSubLabel->SetText(CoinText(amount));
}

void CelebrationPopupLabelTemplate::SetupPowerup(PowerupType type, int amount) {
    const Upgrade* upgrade = Upgrades::upgrades.Find(type);
    // A type that the catalogue lacks leaves both labels blank and the caption transparent.
    if (!upgrade) return SetTexts("");
    SetTexts(Counted(amount, Strings::Get(upgrade->GetName())), Strings::Get(upgrade->mysteryBoxDescription));
}

void CelebrationPopupLabelTemplate::SetupKeys(int amount) {
    SetTexts(Strings::Format(
        amount >= 2 ? StringID::CELEBRATION_POPUP_KEYS_AMOUNT : StringID::CELEBRATION_POPUP_KEY_AMOUNT, amount));
}

void CelebrationPopupLabelTemplate::SetupToken(Characters::CharacterType character, int amount) {
    const Characters::Model& model = Characters::characterData.at(character);
    const std::string& name = Strings::Get(model.name);
    // The amount is subtracted here because the collected count does not include it yet. With a
    // price of 50, 30 collected and 5 won, 15 are missing; once credited, the 5 would be counted
    // twice. Zero or less means that the character is complete, so surplus tokens also give the
    // unlock text.
    const int missing = model.Price - PlayerInfo::Instance().GetCollectedTokens(character) - amount;
    SetTexts(Counted(amount, model.TokenDisplayName()),
             missing >= 1 ? Strings::Format(StringID::CELEBRATION_POPUP_COLLECT_MORE_TOKENS, missing, name)
                          : Strings::Format(StringID::CELEBRATION_POPUP_YOU_UNLOCKED_TROPHY, name));
}

void CelebrationPopupLabelTemplate::SetupTrophy(Trophies::Trophy trophy) {
    SetTexts(Strings::Get(Trophies::trophyData.at(trophy).name),
             Strings::Get(StringID::CELEBRATION_POPUP_TROPHY_SUBLABEL_TEXT));
}

void CelebrationPopupLabelTemplate::SetupMedal() {
    SetTexts(Strings::Get(StringID::CELEBRATION_POPUP_MEDAL_BIG_LABEL));
}

void CelebrationPopupLabelTemplate::SetupCharacter(const std::string& name) {
    SetTexts(Strings::Format(StringID::CELEBRATION_POPUP_CHARACTER_UNLOCK, name));
}

void CelebrationPopupLabelTemplate::SetupSpecialBoard(const std::string& name) {
    SetTexts(Strings::Format(StringID::CELEBRATION_POPUP_BOARD_UNLOCK, name));
}

void CelebrationPopupLabelTemplate::SetupEventSpecialBoard(const std::string& name) {
    SetTexts(Strings::Format(StringID::CELEBRATION_POPUP_EVENT_BOARD_TRYOUT, name));
}

void CelebrationPopupLabelTemplate::SetColors(engine::Color text, engine::Color effect) {
    for (const auto& label : {bigLabel, subLabel}) {
        label->SetColor(text);
        label->effectColor = effect;
    }
}

void CelebrationPopupLabelTemplate::SetTexts(const std::string& big, const std::string& sub) {
    // Comes before the new text, which would otherwise appear at the alpha of the previous
    // caption. Omitting the second string clears a small text left from an earlier reward.
    SetAlpha(0);
    bigLabel->SetText(big);
    subLabel->SetText(sub);
}

void CelebrationPopupLabelTemplate::SetMegaLook(bool isMega) {
    normalStateGO->SetActive(!isMega);
    megaJackpotStateGO->SetActive(isMega);
}

}  // namespace dashmere
