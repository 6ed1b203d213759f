/*
 * Turns a duel into one of three views: its rule with a runner acting it out, a loading view, or a
 * conflict view that also serves for errors. RefreshDuel makes the choice afresh on each call, and
 * InitHeader goes through it too. The runner stands outside the header, under an anchor of the UI
 * models, so it is placed over ruleIcon every frame and destroyed explicitly. Disabling the header
 * destroys it, and only another refresh that shows a rule brings it back.
 */
#include "duels/widgets/DuelTypeHeaderHelper.h"

#include "common/TransformUtility.h"
#include "duels/widgets/DuelsScreenCharacters.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/layout/Anchor.h"
#include "profile/text/Strings.h"
#include "social/SocialManager.h"
#include "social/widgets/ShownName.h"
#include "ui/models/UIModelController.h"
#include "ui/navigation/UIScreen.h"
#include "ui/navigation/UIScreenController.h"

namespace dashmere {
namespace {

const engine::Vec3 ICON_CHARACTER_SCALE{3, 3, 3};
const engine::Vec3 ICON_CHARACTER_ROTATION{0, 90, 0};

struct RuleTexts {
    StringID name;
    StringID description;
};

// In the order of `DuelRule`.
constexpr RuleTexts RULE_TEXTS[] = {
    {StringID::DUEL_HEADER_RULE_ROLLS, StringID::DUEL_HEADER_RULE_DESCRIPTION_ROLLS},
    {StringID::DUEL_HEADER_RULE_JUMPS, StringID::DUEL_HEADER_RULE_DESCRIPTION_JUMPS},
    {StringID::DUEL_HEADER_RULE_COINS, StringID::DUEL_HEADER_RULE_DESCRIPTION_COINS},
};

}  // namespace

ENGINE_COMPONENT(DuelTypeHeaderHelper);

void DuelTypeHeaderHelper::Describe(engine::Fields<DuelTypeHeaderHelper>& fields) {
    using Self = DuelTypeHeaderHelper;
    fields.Required("anchor", &Self::anchor);
    fields.Required("normalState", &Self::normalState);
    fields.Required("loadingState", &Self::loadingState);
    fields.Required("conflictState", &Self::conflictState);
    fields.Required("ruleLabel", &Self::ruleLabel);
    fields.Required("ruleDescriptionLabel", &Self::ruleDescriptionLabel);
    fields.Required("conflictLabel", &Self::conflictLabel);
    fields.Required("conflictDescriptionLabel", &Self::conflictDescriptionLabel);
    fields.Required("ruleIcon", &Self::ruleIcon);
    fields.Required("coinIcon", &Self::coinIcon);
    fields.Required("charactersHelperPrefab", &Self::charactersHelperPrefab);
}

// Without a container the anchor keeps the one it has. With both flags false, an empty duel shows
// the loading view, not the error.
void DuelTypeHeaderHelper::InitHeader(const engine::Ref<engine::Widget>& widgetContainer,
                                      const std::optional<Duel>& duel, float xOffset, float yOffset) {
    if (widgetContainer) anchor->container = widgetContainer;
    anchor->relativeOffset = {xOffset, yOffset};
    RefreshDuel(duel, false, false);
}

// The old runner goes first, or ShowRule would add a second. An empty duel must be caught before
// its fields are read, an existing one is a conflict whatever its rule, and None must not reach
// ShowRule, which uses the rule as an index.
void DuelTypeHeaderHelper::RefreshDuel(const std::optional<Duel>& currentDuel, bool duelAlreadyExists,
                                       bool noDuelReceived) {
    DestroyCharacter();
    if (!currentDuel) return noDuelReceived ? ShowError() : EnableLoadingState();
    if (duelAlreadyExists) return ShowConflict(currentDuel->opponentId);
    if (currentDuel->rule == DuelRule::None) return ShowError();
    ShowRule(currentDuel->rule);
}

void DuelTypeHeaderHelper::EnableOnly(const engine::Ref<engine::Object>& state) {
    for (const auto& other : {normalState, loadingState, conflictState}) other->SetActive(other == state);
}

void DuelTypeHeaderHelper::ShowRule(DuelRule rule) {
    EnableNormalState();
    const RuleTexts& texts = RULE_TEXTS[static_cast<int>(rule)];
    ruleLabel->SetText(Strings::Get(texts.name));
    ruleDescriptionLabel->SetText(Strings::Get(texts.description));
    coinIcon->SetActive(rule == DuelRule::NoCoins);
    // The runner must exist before a clip can be played on it. NoCoins plays none and is told by
    // the coin icon.
    InitCharacter();
    if (rule == DuelRule::NoRolls) _charactersHelper->IconPlayRoll();
    if (rule == DuelRule::NoJumps) _charactersHelper->IconPlayJump();
}

void DuelTypeHeaderHelper::ShowConflict(int opponentId) {
    EnableConflictState();
    conflictLabel->SetText(Strings::Get(StringID::DUEL_HEADER_CONFLICT));
    if (const auto opponent = SocialManager::Instance().FindFriend(opponentId)) {
        conflictDescriptionLabel->SetText(
            Strings::Format(StringID::DUEL_HEADER_CONFLICT_DESCRIPTION, ShownName(opponent->name())));
    }
}

void DuelTypeHeaderHelper::ShowError() {
    EnableConflictState();
    conflictLabel->SetText(Strings::Get(StringID::DUEL_HEADER_ERROR));
    conflictDescriptionLabel->SetText(Strings::Get(StringID::DUEL_HEADER_ERROR_DESCRIPTION));
}

void DuelTypeHeaderHelper::InitCharacter() {
    const auto pair = charactersHelperPrefab->Instantiate(UIModelController::Instance().DuelRuleIconAnchor);
    _charactersHelper = pair->GetComponent<DuelsScreenCharacters>();
    iconCharacter = _charactersHelper->CreateIconCharacter();
    // Done after the runner has been built under the pair, so that the layer reaches it as well.
    TransformUtility::SetLayerRecursively(*pair, UIScreenController::Instance().Camera3DOverlay->object().layer());
    iconCharacter->SetLocalRotation(engine::Euler(ICON_CHARACTER_ROTATION));
    PlaceIconCharacter();
}

// The runner's camera draws over everything, so under a popup it shrinks to nothing. Hiding it would stop its clip.
void DuelTypeHeaderHelper::PlaceIconCharacter() {
    if (!iconCharacter) return;
    const UIScreenController& screens = UIScreenController::Instance();
    // The icon's position goes to the screen through the 2D camera and back into the world through
    // the 3D one, at depth 1, so the two coincide on screen though not in the world.
    const engine::Vec2 onScreen = screens.CameraOverlay2dClipping->WorldToScreenPoint(ruleIcon->position());
    iconCharacter->SetPosition(screens.Camera3DOverlay->ScreenToWorldPoint({onScreen, 1}));
    iconCharacter->SetLocalScale(IsUnderAPopup() ? engine::Vec3(0) : ICON_CHARACTER_SCALE);
}

// A popup that contains this header does not cover it, so it does not count.
bool DuelTypeHeaderHelper::IsUnderAPopup() const {
    const UIScreenController& screens = UIScreenController::Instance();
    const auto popup = screens.GetScreenFromCache(screens.GetCurrentPopupName());
    return popup && !object().IsInside(popup->object());
}

// The runner is a child of the helper's object and goes with it. The cleared references make a
// second call do nothing and stop PlaceIconCharacter early.
void DuelTypeHeaderHelper::DestroyCharacter() {
    if (_charactersHelper) _charactersHelper->object().Destroy();
    _charactersHelper = nullptr;
    iconCharacter = nullptr;
}

}  // namespace dashmere
