/*
 * Fills in the banners for missions, mission sets, daily challenges and hunts, and starts their
 * slide. The mission set banner serves several occasions: each picks a text, a layout and a prize
 * and hands them to `Present`, which arranges the parts before sliding in. Its prize and
 * multiplier are worked out from the player's present progress and the banners still waiting,
 * because more sets may have been completed by the time it is shown.
 */
#include "missions/MissionBanners.h"

#include "missions/sets/MissionsManager.h"
#include "profile/PlayerInfo.h"
#include "profile/text/Strings.h"
#include "ui/navigation/UIScreenController.h"
#include "ui/widgets/amounts/CoinLabelSizer.h"

namespace dashmere {
namespace {

// Of the sets whose banners still wait behind this one. It is negative when this one's set came after the storyline.
int LaterSetsThatPaidMultipliers() {
    // With 30 story sets and a completed sum of 32, 31 sets are finished and one of them paid a
    // box. If one banner still waits, the result is 0 and this set paid a multiplier; for the next
    // banner none waits, and -1 means a box.
    const int finishedSets = PlayerInfo::Instance().missionCompletedSum() - 1;
    const int setsThatPaidBoxes = std::max(finishedSets - MissionsManager::missionSetStoryCount(), 0);
    return UIScreenController::Instance().NumberOfMissionSetSlideIns() - setsThatPaidBoxes;
}

}  // namespace

ENGINE_COMPONENT(UISlideInMissionHelper);
ENGINE_COMPONENT(UISlideInMissionSetHelper);
ENGINE_COMPONENT(UISlideInLettersHelper);
ENGINE_COMPONENT(UISlideInItemHunt);

void UISlideInMissionHelper::Describe(engine::Fields<UISlideInMissionHelper>& fields) {
    fields.Inherit<UISlideIn>();
    fields.Required("line1", &UISlideInMissionHelper::line1);
}

void UISlideInMissionHelper::SetupSlideInMission(std::string_view message) {
    line1->SetText(message);
    SetupSlideIn();
}

// The banner is as wide as its text needs, and its parts move sideways with that.
struct UISlideInMissionSetHelper::Layout {
    // The x values are local positions; `width` becomes the background's horizontal scale.
    const char* text;
    float textX;
    float iconX;
    float glowX;
    float darkX;
    float width;
};

void UISlideInMissionSetHelper::Describe(engine::Fields<UISlideInMissionSetHelper>& fields) {
    using Self = UISlideInMissionSetHelper;
    fields.Inherit<UISlideIn>();
    fields.Required("line1", &Self::line1);
    fields.Required("lineReward", &Self::lineReward);
    fields.Required("superMysteryBox", &Self::superMysteryBox);
    fields.Required("eggHuntIcon", &Self::eggHuntIcon);
    fields.Required("glow", &Self::glow);
    fields.Required("background", &Self::background);
    fields.Required("backgroundDark", &Self::backgroundDark);
    fields.Required("coinLabelSizer", &Self::coinLabelSizer);
}

void UISlideInMissionSetHelper::Announce(SlideInType type, const std::string&) {
    if (type == SlideInType::LettersCompleteMysteryBox) return SetupMysteryBox();
    if (type == SlideInType::LettersCompleteCoins) return SetupCoin();
    // Any type other than the two above is taken for a mission set.
    SetupSlideInMissionSet(PlayerInfo::Instance().rawMultiplier());
}

void UISlideInMissionSetHelper::SetupSlideInMissionSet(int multiplier) {
    const bool paidMultiplier = LaterSetsThatPaidMultipliers() >= 0;
    // The text is left alone for a box, since `Present` then hides the label.
    if (paidMultiplier) lineReward->SetText("x" + std::to_string(CalculateTheDisplayedMultiplierNumber(multiplier)));
    Present({"Mission Set\ncomplete", -16, -61, -64, -100, 200},
            paidMultiplier ? Prize::Multiplier : Prize::SuperMysteryBox);
}

void UISlideInMissionSetHelper::SetupMysteryBox() {
    Present({"Daily Challenge \ncomplete", -31, -71, -74, -110, 220}, Prize::SuperMysteryBox);
}

void UISlideInMissionSetHelper::SetupCoin() {
    Present({"Daily Challenge \ncomplete", -32, -84, -84, -120, 240}, Prize::Coins);
}

void UISlideInMissionSetHelper::SetupEggHunt() {
    Present({"Egg Hunt \ncomplete", -15, -71, -74, -110, 190}, Prize::Egg);
}

int UISlideInMissionSetHelper::CalculateTheDisplayedMultiplierNumber(int multiplier) {
    // The multiplier already includes the later sets, one step for each. At 7 with two such sets
    // waiting, this banner shows 5.
    return multiplier - LaterSetsThatPaidMultipliers();
}

void UISlideInMissionSetHelper::Present(const Layout& layout, Prize prize) {
    // Every prize is switched on or off here, so nothing is left over from the banner's last use.
    lineReward->object().SetActive(prize == Prize::Multiplier);
    superMysteryBox->SetActive(prize == Prize::SuperMysteryBox);
    eggHuntIcon->SetActive(prize == Prize::Egg);
    coinLabelSizer->EnableCoinLabel(prize == Prize::Coins);

    line1->SetText(layout.text);
    line1->object().SetLocalX(layout.textX);
    // The box and the egg share one place, as at most one of them is visible.
    superMysteryBox->SetLocalX(layout.iconX);
    eggHuntIcon->SetLocalX(layout.iconX);
    glow->SetLocalX(layout.glowX);
    backgroundDark->SetLocalX(layout.darkX);
    // Stretches the width alone and keeps the height.
    background->SetLocalScale({layout.width, background->localScale().y, 1});
    SetupSlideIn();
}

void UISlideInItemHunt::Describe(engine::Fields<UISlideInItemHunt>& fields) {
    fields.Inherit<UISlideIn>();
    fields.Required("textLabel", &UISlideInItemHunt::_textLabel);
}

void UISlideInItemHunt::SetupSlideInOffer() {
    // The text is fetched at each showing rather than kept.
    _textLabel->SetText(Strings::Get(StringID::WEEKLY_HUNT_SLIDEIN));
    SetupSlideIn();
}

}  // namespace dashmere
