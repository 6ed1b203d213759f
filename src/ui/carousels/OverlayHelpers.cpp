/*
 * Places badges over the models in a carousel and decides which of them show. Init ties an overlay
 * to its item and model and works out the badges, Update keeps the selected and owned ones current
 * in each frame, and LateUpdate moves the badges to the model's place on screen. SelectedInMenu
 * marks an item as seen when its cell is centred. Badges depend on one another through their
 * active state, so the order in which they are set matters.
 */
#include "ui/carousels/OverlayHelpers.h"

#include "common/TransformUtility.h"
#include "missions/events/DZEventsManager.h"
#include "missions/hunt/EggHuntManager.h"
#include "profile/PlayerInfo.h"
#include "profile/catalogues/StickerManagers.h"
#include "ui/carousels/ActivateItemButton.h"
#include "ui/carousels/CarouselScreen.h"
#include "ui/widgets/EventWatch.h"

namespace dashmere {
namespace {

// Heights above the overlays' origin.
constexpr float FLOOR_HEIGHT = 100;
constexpr float FOCUSED_HEIGHT = 110;
constexpr float BESIDE_THE_FEET = 20;

}  // namespace

ENGINE_COMPONENT(CharacterOverlayHelper);
ENGINE_COMPONENT(HoverboardOverlayHelper);

void BadgeOverlay::Describe(engine::Fields<BadgeOverlay>& fields) {
    fields.Required("newSprite", &BadgeOverlay::newSprite);
    fields.Required("limitedSprite", &BadgeOverlay::limitedSprite);
    fields.Required("giftSprite", &BadgeOverlay::giftSprite);
    fields.Required("eventSpriteBubble", &BadgeOverlay::eventSpriteBubble);
    fields.Required("ownedSprite", &BadgeOverlay::ownedSprite);
    fields.Required("selectedSprite", &BadgeOverlay::selectedSprite);
}

// Both kinds of overlay register for events in OnEnable and rely on this to end it, so an override
// in a subclass would have to call it.
void BadgeOverlay::OnDisable() {
    StopWatchingSpecialEvents(this);
}

void CharacterOverlayHelper::Describe(engine::Fields<CharacterOverlayHelper>& fields) {
    fields.Inherit<BadgeOverlay>();
    fields.Required("headTrack", &CharacterOverlayHelper::headTrack);
    fields.Required("feetTrack", &CharacterOverlayHelper::feetTrack);
    fields.Optional("yOffset", &CharacterOverlayHelper::yOffset);
    fields.Optional("xOffset", &CharacterOverlayHelper::xOffset);
}

void CharacterOverlayHelper::Init(int index, Characters::CharacterType character, engine::Object& model,
                                  bool showBubbles, int outfit) {
    _placementIndex = index;
    _cachedThemeIndex = outfit;
    _cachedType = character;
    // The joints belong to one model, so Init has to run again whenever the cell's model is
    // replaced.
    _headTransform = TransformUtility::FindChild(model, "jAfro_3");
    _chestTransform = TransformUtility::FindChild(model, "jLowerSpine");
    enableOverlay(showBubbles);
    // Comes after enableOverlay, which may switch on the limited badge that this takes off an
    // owned character.
    UpdateSelected();
}

void CharacterOverlayHelper::enableOverlay(bool showBubbles) {
    using Stickers = CharacterStickerManager;
    const Characters::Model& row = Characters::characterData.at(_cachedType);
    // With no character event the optional is empty and equals no character.
    const bool isEventItem = EventCharacter() == _cachedType;
    // The event bubble goes before the gift, and the gift before "new". An unseen character with
    // both a free and a new theme shows the gift alone.
    const bool hasGift = showBubbles && !isEventItem && Stickers::hasCharacterFreeTheme(_cachedType);
    const bool isNews = !Stickers::hasCharacterBeenSeen(_cachedType) &&
                        (Stickers::hasCharacterNewTheme(_cachedType) || row.isNewInThisUpdate);

    eventSpriteBubble->SetActive(isEventItem);
    giftSprite->SetActive(hasGift);
    // On a fresh install everything is unseen, so nothing is marked as new.
    newSprite->SetActive(showBubbles && isNews && !hasGift && !row.hasOnlineSettings &&
                         !PlayerInfo::Instance().isFreshInstall());
    // This badge does not depend on showBubbles and so stays when the cell loses the centre.
    limitedSprite->SetActive(row.hasOnlineSettings && !isEventItem && !Stickers::isCharacterUnlocked(_cachedType));
}

void CharacterOverlayHelper::SelectedInMenu() {
    if (!CharacterStickerManager::hasCharacterBeenSeen(_cachedType)) {
        // The event bubble's state has to be read before the loop below hides it.
        limitedSprite->SetActive(Characters::characterData.at(_cachedType).hasOnlineSettings &&
                                 !eventSpriteBubble->activeSelf());
        PlayerInfo::Instance().MarkCharacterAsSeen(_cachedType);
    }
    for (const auto& bubble : {giftSprite, newSprite, eventSpriteBubble}) bubble->SetActive(false);
}

void CharacterOverlayHelper::OnEnable() {
    DZEventsManager::AddOnEventStartedHandler(this, &CharacterOverlayHelper::EnableEventRelatedElements);
    DZEventsManager::AddOnEventFinishedHandler(this, &CharacterOverlayHelper::EnableEventRelatedElements);
}

// Serves both the start and the finish of an event, since it asks afresh which character the event
// is about.
void CharacterOverlayHelper::EnableEventRelatedElements() {
    eventSpriteBubble->SetActive(EventCharacter() == _cachedType);
}

void CharacterOverlayHelper::UpdateSelected() {
    const PlayerInfo& player = PlayerInfo::Instance();
    const bool isSelected = player.currentCharacter() == _cachedType;
    const bool isOwned = player.IsCollectionComplete(_cachedType);
    selectedSprite->SetActive(isSelected);
    // The owned and selected badges exclude each other, so the player's current character shows
    // only the second.
    ownedSprite->SetActive(isOwned && !isSelected);
    if (isOwned) limitedSprite->SetActive(false);
}

void CharacterOverlayHelper::LateUpdate() {
    if (!_chestTransform || !CanProject()) return;
    const engine::Vec3 chest = _chestTransform->position();
    // Only the height comes from the head; the chest gives the other two coordinates, so a head
    // that sways sideways does not drag the badges along.
    headTrack->SetLocalPosition({Project({chest.x, _headTransform->position().y * yOffset, chest.z}), 0});
    // Of the projection only x is used, and the height is fixed. A chest projected to x = 40 puts
    // the feet's badges at 60, 100.
    feetTrack->SetLocalPosition({Project({chest.x * xOffset, chest.y, chest.z}).x + BESIDE_THE_FEET, FLOOR_HEIGHT, 0});
}

void HoverboardOverlayHelper::Describe(engine::Fields<HoverboardOverlayHelper>& fields) {
    fields.Inherit<BadgeOverlay>();
    fields.Required("topOverlay", &HoverboardOverlayHelper::topOverlay);
    fields.Required("bottomOverlay", &HoverboardOverlayHelper::bottomOverlay);
    fields.Required("trialSprite", &HoverboardOverlayHelper::trialSprite);
    fields.Required("eggHuntSprite", &HoverboardOverlayHelper::eggHuntSprite);
}

void HoverboardOverlayHelper::Init(int index, Hoverboards::BoardType board, engine::Object& model,
                                   ActivateItemButton& button) {
    _placementIndex = index;
    _cachedType = board;
    _trackerTransform = model;
    button.AddOnClickSelectedBtnListener(this, &HoverboardOverlayHelper::SetSpriteState);
    // Has to come first, because isOpen below reads the event bubble that this sets.
    SetSpriteState();

    const Hoverboards::Board& row = Hoverboards::boardData.at(board);
    const bool isOpen = !eventSpriteBubble->activeSelf() && !HoverboardStickerManager::isHoverboardUnlocked(board);
    const bool isGift = isOpen && row.unlockType == Hoverboards::UnlockType::free;
    giftSprite->SetActive(isGift);
    // A board gets "new" only if no stronger sign applies: an event, a gift and a time limit each
    // rule it out.
    newSprite->SetActive(isOpen && !isGift && !row.hasOnlineTimeLimit && !PlayerInfo::Instance().isFreshInstall() &&
                         !HoverboardStickerManager::hasHoverboardBeenSeen(board));
    // Follows the "new" badge, whose state decides whether the egg hunt sign may show.
    // UpdateSelected comes last and clears the offers from an unlocked board.
    ShowLimit();
    UpdateSelected();
}

void HoverboardOverlayHelper::SelectedInMenu() {
    if (HoverboardStickerManager::hasHoverboardBeenSeen(_cachedType)) return;
    newSprite->SetActive(false);
    // With "new" gone, the egg hunt sign can take its place.
    ShowLimit();
    PlayerInfo::Instance().MarkHoverboardAsSeen(_cachedType);
}

void HoverboardOverlayHelper::ShowLimit() {
    // The egg hunt's board has its own sign and does not show the limited one, even if it has a
    // time limit.
    const bool isEggBoard = _cachedType == EggHuntManager::HOVERBOARDTYPE;
    eggHuntSprite->SetActive(isEggBoard && !newSprite->activeSelf());
    limitedSprite->SetActive(!isEggBoard && Hoverboards::boardData.at(_cachedType).hasOnlineTimeLimit);
}

void HoverboardOverlayHelper::OnEnable() {
    // An event may have started or ended while the overlay was disabled and had no handlers.
    SetSpriteState();
    WatchSpecialEvents(this, &HoverboardOverlayHelper::SetSpriteState,
                       &HoverboardOverlayHelper::DisableAllEventRelatedElements,
                       &HoverboardOverlayHelper::SetSpriteState);
}

void HoverboardOverlayHelper::SetSpriteState() {
    const bool isEventItem = EventBoard() == _cachedType;
    // Once tried, the event's board loses the bubble and counts as on trial, which UpdateSelected
    // turns into badges.
    _isOnTrial = isEventItem && DZEventsManager::HasTheCurrentEventBeenTried();
    eventSpriteBubble->SetActive(isEventItem && !_isOnTrial);
}

void HoverboardOverlayHelper::DisableAllEventRelatedElements() {
    _isOnTrial = false;
    eventSpriteBubble->SetActive(false);
}

void HoverboardOverlayHelper::UpdateSelected() {
    const bool isCurrent = PlayerInfo::Instance().currentHoverboard() == _cachedType;
    const bool isUnlocked = HoverboardStickerManager::isHoverboardUnlocked(_cachedType);
    trialSprite->SetActive(isCurrent && _isOnTrial);
    selectedSprite->SetActive(isCurrent && !_isOnTrial);
    // A board on trial counts as owned while another one is current, though it is not unlocked.
    // When it is current, the trial badge stands in for the selected one.
    ownedSprite->SetActive(!isCurrent && (isUnlocked || _isOnTrial));
    if (!isUnlocked) return;
    for (const auto& badge : {limitedSprite, eggHuntSprite, giftSprite}) badge->SetActive(false);
}

// Only a board that has moved, since the boards stand still while the carousel does.
void HoverboardOverlayHelper::LateUpdate() {
    // TakeDirtyDist is asked last, so it is not called in a frame in which the badges could not be
    // placed.
    if (!_trackerTransform || !CanProject() || !TakeDirtyDist()) return;
    const engine::Vec2 place = Project(_trackerTransform->position());
    // The height eases from 110 for a board at the centre down to 100 for one away from it.
    topOverlay->SetLocalPosition(
        {place.x, engine::SmoothStep(FOCUSED_HEIGHT, FLOOR_HEIGHT, currentDistFromCenter()), 0});
    bottomOverlay->SetLocalPosition({place, 0});
}

}  // namespace dashmere
