/*
 * Runs one row of the upgrade shop: what it shows, what follows a purchase and how it folds.
 * InitSingle or InitPermanent gives the row its type, and until then a refresh does nothing. Later
 * refreshes come from the player's and the purchase handler's events. A tap and the end of the
 * row's animation move the row through its states, and tell ContentChange when to hide or show the
 * content.
 */
#include "ui/shop/UpgradeHelper.h"

#include <fmt/format.h>

#include <optional>

#include "common/analytics/Flurry.h"
#include "engine/base/Log.h"
#include "engine/base/text/Text.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/touch/TouchArea.h"
#include "missions/sets/MissionsManager.h"
#include "monetisation/shop/BuyButtonIngame.h"
#include "monetisation/store/PurchaseHandler.h"
#include "profile/PlayerInfo.h"
#include "profile/catalogues/Upgrades.h"
#include "profile/ports/Rewards.h"
#include "profile/text/Strings.h"
#include "ui/navigation/UIScreenController.h"
#include "ui/shop/ContentChange.h"
#include "ui/shop/UITierHelper.h"
#include "ui/shop/UpgradeScreen.h"

namespace dashmere {
namespace {

using enum PowerupType;

constexpr engine::Color FULL_COLOR = engine::Color::Bytes(69, 67, 67);
constexpr engine::Color FULL_SHADOW_COLOR = engine::Color::Bytes(218, 218, 218);

// Relies on the order of the enum. A type added between these two counts as tiered and needs its
// own case in PurchaseEventOf, whose result LogPurchase uses unchecked for tiered types.
bool HasTiers(PowerupType type) {
    return type >= jetpack && type <= doubleMultiplier;
}

bool IsCounted(PowerupType type) {
    return type == hoverboard || type == headstart500 || type == headstart2000 || type == scorebooster;
}

// Gives the mission's index from 0: skipmission1 yields 0 and skipmission3 yields 2, while types
// outside that range yield nothing. The three must stay consecutive in the enum.
std::optional<int> MissionSkippedBy(PowerupType type) {
    if (type < skipmission1 || type > skipmission3) return std::nullopt;
    return static_cast<int>(type) - static_cast<int>(skipmission1);
}

const char* PurchaseEventOf(PowerupType type) {
    switch (type) {
        case hoverboard: return Flurry::EVENT_BOOST_HOVERBOARD_PURCHASED;
        case headstart500: return Flurry::EVENT_BOOST_HEADSTART500_PURCHASED;
        case headstart2000: return Flurry::EVENT_BOOST_HEADSTART2000_PURCHASED;
        case scorebooster: return Flurry::EVENT_BOOST_SCOREBOOSTER_PURCHASED;
        case mysterybox: return Flurry::EVENT_BOOST_MYSTERYBOX_PURCHASED;
        case jetpack: return Flurry::EVENT_BOOST_JETPACK_PURCHASED;
        case supersneakers: return Flurry::EVENT_BOOST_SUPERSNEAKERS_PURCHASED;
        case coinmagnet: return Flurry::EVENT_BOOST_COINMAGNET_PURCHASED;
        case letters: return Flurry::EVENT_BOOST_LETTERS_PURCHASED;
        case doubleMultiplier: return Flurry::EVENT_BOOST_DOUBLEMULTIPLIER_PURCHASED;
        // For an untiered type LogPurchase takes this to mean that there is nothing to send.
        default: return nullptr;
    }
}

void LogPurchase(PowerupType type) {
    const PlayerInfo& player = PlayerInfo::Instance();
    // Skipping the second mission of set 4 is logged as "4-1", since the index counts from 0.
    if (const std::optional<int> mission = MissionSkippedBy(type)) {
        Flurry::LogEventWithAParameter(Flurry::EVENT_BOOST_MISSION_SKIP_PURCHASED,
                                       Flurry::EVENT_ARGKEY_MISSIONSET_AND_INDEX,
                                       fmt::format("{}-{}", player.currentMissionSet(), *mission));
    } else if (HasTiers(type)) {
        Flurry::LogEventWithAParameter(PurchaseEventOf(type), Flurry::EVENT_ARGKEY_TIER,
                                       std::to_string(player.GetCurrentTier(type)));
    } else if (const char* event = PurchaseEventOf(type)) {
        Flurry::LogEvent(event);
    }
}

}  // namespace

ENGINE_COMPONENT(UpgradeHelper);

void UpgradeHelper::Describe(engine::Fields<UpgradeHelper>& fields) {
    fields.Required("powerupIcon", &UpgradeHelper::powerupIcon);
    fields.Required("titleLabel", &UpgradeHelper::titleLabel);
    fields.Required("descLabel", &UpgradeHelper::descLabel);
    fields.Required("priceLabel", &UpgradeHelper::priceLabel);
    fields.Required("coin", &UpgradeHelper::coin);
    fields.Required("buyButton", &UpgradeHelper::buyButton);
    fields.Required("contentChanger", &UpgradeHelper::contentChanger);
    fields.Optional("amountLabel", &UpgradeHelper::amountLabel);
    fields.Optional("tierHelper", &UpgradeHelper::tierHelper);
    fields.Optional("fullBG", &UpgradeHelper::_fullBG);
    fields.Message("OnClick", &UpgradeHelper::AnimationStarted);
    fields.Message("AnimationEnded", &UpgradeHelper::AnimationEnded);
}

void UpgradeHelper::OnEnable() {
    PlayerInfo::Instance().onPowerupAmountChanged.Add(this, &UpgradeHelper::RefreshUpgrade);
    PurchaseHandler::Instance().onUpgradePurchase.Add(this, &UpgradeHelper::RefreshUpgrade);
    // The events are heard only while the row is enabled, so this catches up with changes made in
    // the meantime.
    RefreshUpgrade();
}

void UpgradeHelper::OnDisable() {
    PlayerInfo::Instance().onPowerupAmountChanged.RemoveAll(this);
    PurchaseHandler::Instance().onUpgradePurchase.RemoveAll(this);
}

void UpgradeHelper::InitSingle(PowerupType type) {
    ShowItem(type);
    // No later refresh touches this price, since RefreshUpgrade writes prices only for types with
    // tiers.
    priceLabel->SetText(std::to_string(Upgrades::upgrades.at(type).getPrice(0)));
    if (type == mysterybox) {
        // The label is an optional field, but a row for the mystery box or a mission skip must
        // have it, as it is used here without a check.
        amountLabel->SetText(Strings::Get(StringID::UPGRADES_HELPER_MYSTERY_BOX));
        // ContentChange compares this to find the row that it keeps open during the jackpot event;
        // InitSingle leaves it alone for other types.
        contentChanger->powerupType = mysterybox;
    } else if (contentChanger->descriptionButton) {
        contentChanger->descriptionButton->Destroy();
    }
    if (const std::optional<int> mission = MissionSkippedBy(type)) {
        amountLabel->SetText(MissionsManager::Instance().GetMissionInfo(*mission).ShortDescription());
    }
    RefreshUpgrade();
}

void UpgradeHelper::InitPermanent(PowerupType type) {
    ShowItem(type);
    // Has to come before RefreshUpgrade, which calls ResetTiers and so depends on the type that
    // SetupTiers stores.
    if (tierHelper) tierHelper->SetupTiers(type);
    RefreshUpgrade();
}

void UpgradeHelper::ShowItem(PowerupType type) {
    const Upgrade& upgrade = Upgrades::upgrades.at(type);
    _type = type;
    _hasInited = true;
    powerupIcon->SetSpriteName(upgrade.iconName);
    titleLabel->SetText(engine::ToUpper(Strings::Get(upgrade.name)));
    descLabel->SetText(Strings::Get(upgrade.description));
    buyButton->initBuyButton(type);
}

// Tiered rows get a new bar and price, counted ones a new amount. The mystery box and the mission
// skips match neither branch and keep the text that InitSingle gave them.
void UpgradeHelper::RefreshUpgrade() {
    // OnEnable can run before an Init method has chosen the type that the lookups below need.
    if (!_hasInited) return;

    if (HasTiers(_type)) {
        ShowNextTier();
    } else if (IsCounted(_type) && amountLabel) {
        amountLabel->SetText(fmt::format("{} {}", Strings::Get(StringID::UPGRADES_HELPER_YOU_HAVE),
                                         PlayerInfo::Instance().GetUpgradeAmount(_type)));
    }
}

void UpgradeHelper::ShowNextTier() {
    if (tierHelper) tierHelper->ResetTiers();

    const Upgrade& upgrade = Upgrades::upgrades.at(_type);
    // With 6 tiers, numbered 0 to 5, a player at tier 3 sees the price of tier 4. At tier 5 the
    // next would be 6, which does not exist, so the row is shown as full.
    const int nextTier = PlayerInfo::Instance().GetCurrentTier(_type) + 1;
    if (nextTier < upgrade.numberOfTiers) {
        priceLabel->SetText(std::to_string(upgrade.getPrice(nextTier)));
    } else if (!_fullBG->activeSelf()) {
        ShowFullyUpgraded();
    }
}

// Must run only once for a row, because it destroys the coin and the buy button. The active
// _fullBG is the mark that it has run, so a row with tiers needs that optional field.
void UpgradeHelper::ShowFullyUpgraded() {
    _fullBG->SetActive(true);
    priceLabel->SetText(Strings::Get(StringID::UPGRADES_HELPER_FULL));
    priceLabel->SetColor(FULL_COLOR);
    priceLabel->effect = engine::Label::Effect::Shadow;
    priceLabel->effectColor = FULL_SHADOW_COLOR;
    priceLabel->SetPivot(engine::Pivot::Center);
    priceLabel->object().SetLocalX(_fullBG->localPosition().x);
    coin->Destroy();
    buyButton->object().Destroy();
}

// The report comes first, since a skip may end the mission set that it names.
void UpgradeHelper::UpgradePurchased(PowerupType type) {
    LogPurchase(type);
    RefreshUpgrade();
    if (type == mysterybox) {
        // Added before the box is queued, so that the reward is already waiting when the box comes
        // up.
        Rewards::Instance().AddRewardToUnlock(CelebrationRewardOrigin::MysteryBox);
        UIScreenController::Instance().QueueMysteryBox();
    } else if (const std::optional<int> mission = MissionSkippedBy(type)) {
        MissionsManager::Instance().SkipMission(*mission);
    }
}

void UpgradeHelper::AnimationStarted() {
    // A row caught while closing opens again, and one caught while opening closes.
    const bool isOpening = _animState == AnimState::Closed || _animState == AnimState::Closing;
    _animState = isOpening ? AnimState::Opening : AnimState::Closing;
    if (isOpening) FoldOtherRows();
    // ContentChange flips its own fold flag on each call, so it must hear of each start exactly
    // once to stay in step with _animState.
    contentChanger->FoldClicked();
    // Taps are off until AnimationEnded. Messages sent from code, such as the one in
    // ForceExpandContent, do not pass through the touch area, so a start can still find the row in
    // motion.
    GetComponent<engine::TouchArea>()->SetEnabled(false);
}

void UpgradeHelper::FoldOtherRows() const {
    for (const auto& row : object().GetComponentInParents<UpgradeScreen>()->cachedUpgradeHelpers()) {
        // The message makes the other row run AnimationStarted from Open, so it goes to Closing
        // and does not fold rows in its turn. The calling row is already Opening and is not
        // matched.
        if (row->animState() == AnimState::Open) row->object().Send("OnClick");
    }
}

void UpgradeHelper::AnimationEnded() {
    // Only a row in motion can arrive; in another state the row and its touch area are left as
    // they are.
    if (_animState != AnimState::Opening && _animState != AnimState::Closing) {
        return engine::Log::Error("Unexpected anim state: {}", engine::NameOf(_animState));
    }
    _animState = _animState == AnimState::Opening ? AnimState::Open : AnimState::Closed;
    // Comes before the measuring below, so that content shown by an unfolded row counts towards
    // its bounds.
    contentChanger->TriggerContent();

    const engine::Rect bounds = engine::WidgetBounds(object(), object()).value();
    const auto area = GetComponent<engine::TouchArea>();
    area->size.y = bounds.height;
    // The bounds start at their lower edge: with y = -120 and a height of 120, the centre lies at
    // -60. The area thus covers the whole row, folded or unfolded, before it takes taps again.
    area->center.y = bounds.y + bounds.height / 2;
    area->SetEnabled(true);
}

}  // namespace dashmere
