/*
 * Fills a carousel with characters, follows the cell at its centre, and shows that character's
 * model, outfits, name and sticker. InitCharacters builds the cells in the order of
 * _characterList, so an index from IndexOf is good for both. Update notices a newly centred
 * character and goes through ChangeCharacter, which stores the choice, hands it to
 * UIModelController and sets up the outfit buttons; a new choice there comes back through
 * ChangeCharacterTheme. RefreshAllCharacters rebuilds the cells when the offers or the event have
 * changed. The handlers from Subscribe are meant to live from Show to Hide.
 */
#include "ui/carousels/CharacterScreen.h"

#include <algorithm>

#include "common/analytics/Flurry.h"
#include "engine/base/Log.h"
#include "engine/widgets/Label.h"
#include "missions/events/DZEventsManager.h"
#include "monetisation/store/PurchaseHandler.h"
#include "profile/PlayerInfo.h"
#include "profile/catalogues/CharacterThemes.h"
#include "profile/catalogues/StickerManagers.h"
#include "profile/text/Strings.h"
#include "ui/carousels/ActivateItemButton.h"
#include "ui/carousels/OverlayHelpers.h"
#include "ui/carousels/UICharacterThemeShifter.h"
#include "ui/models/CharacterModelPreviewFactory.h"
#include "ui/models/UIModelController.h"
#include "ui/widgets/EventWatch.h"
#include "ui/widgets/Sticker.h"

namespace dashmere {
namespace {

using CharacterType = Characters::CharacterType;

// A limited character whom the player does not own is there only while on offer.
std::vector<CharacterType> CharactersToShow() {
    const PlayerInfo& player = PlayerInfo::Instance();
    std::vector<CharacterType> characters;
    // The result keeps the order of characterOrder, so two results can be compared as they are to
    // learn whether the cells are out of date.
    std::ranges::copy_if(Characters::characterOrder, std::back_inserter(characters), [&](CharacterType character) {
        return player.IsCollectionComplete(character) || !Characters::characterData.at(character).hasOnlineSettings ||
               player.isCharacterActive(character);
    });
    return characters;
}

// Outfit 0 is the base look and outfit n is entry n - 1 of the character's themes, so the first
// custom outfit is 1.
int LastOutfitOf(CharacterType character) {
    return PlayerInfo::Instance().GetIndexForLastSelectedTheme(character);
}

// The player's own when the event does not name one exactly.
CharacterType GetEventExpiredLimitedCharacterType() {
    const std::string name = DZEventsManager::UnlockedElementNameForCurrentEvent();
    const std::optional<CharacterType> named = engine::EnumByName<CharacterType>(name);
    // An empty name falls back quietly, while a name that matches no character is logged before it
    // falls back in the same way.
    if (!named && !name.empty()) {
        engine::Log::Error("GetEventExpiredLimitedCharacterType exception: there is no character \"{}\"", name);
    }
    return named.value_or(PlayerInfo::Instance().currentCharacter());
}

engine::Ref<engine::Object> PreviewOf(CharacterType character, int outfit) {
    const CharacterModelPreviewFactory& factory = CharacterModelPreviewFactory::Instance();
    auto preview = factory.GetCharacterModelPreview(engine::NameOf(character), outfit);
    // The callers dereference the result, so a look without a preview is replaced by runner15 in
    // the base outfit.
    return preview ? preview : factory.GetCharacterModelPreview(engine::NameOf(CharacterType::runner15), 0);
}

}  // namespace

ENGINE_COMPONENT(CharacterScreen);

void CharacterScreen::Describe(engine::Fields<CharacterScreen>& fields) {
    fields.Inherit<CarouselScreen>();
    fields.Required("characterThemeShifter", &CharacterScreen::_characterThemeShifter);
}

// A flag set here waits until RefreshAllCharacters reads and clears it, so a request made while
// the screen is hidden is kept for its next showing.
CharacterScreen::Requests& CharacterScreen::NextShow() {
    return engine::Service<Requests>();
}

void CharacterScreen::Init() {
    CarouselScreen::Init();
    _activateItemButton->SetOriginState(ActivateItemButton::OriginStates::characters);
    // Added here and not in Subscribe, so it is registered with the carousel once and hiding the
    // screen does not remove it.
    carousel->OnRevealed.Add(this, &CharacterScreen::DressInBoughtOutfit);
    InitCharacters();
}

// It may be shown twice in a row. A purchase's celebration hides the whole screen, so the carousel may come back with
// it rather than from behind a popup.
void CharacterScreen::Show() {
    CarouselScreen::Show();
    // Dropping the handlers first keeps a second Show without a Hide from registering them twice.
    Unsubscribe();
    RefreshAllCharacters();
    Subscribe();
    // Update returns early while the centred character is the remembered one, so the model and
    // outfit have to be put back here and not left to it.
    if (_hasShownModel) ChangeCharacter(_cachedModelType, _cachedThemeIndex);
    Update();
    ActivateEventRibbon();
    DressInBoughtOutfit();
    WatchOffers();
}

void CharacterScreen::Hide() {
    CarouselScreen::Hide();
    Unsubscribe();
}

void CharacterScreen::Subscribe() {
    using Self = CharacterScreen;
    WatchSpecialEvents(this, &Self::LimitedCharacterEventStarted, &Self::LimitedCharacterEventFinished,
                       &Self::RefreshUIOnAppResume);
    UIModelController::Instance().AddOnChangedCurrentlyShownCharacterHandler(this, &Self::OnChangedCurrentlyShownModel);
    _characterThemeShifter->AddOnChangeThemeListener(this, &Self::ChangeCharacterTheme);
    _activateItemButton->AddOnClickSelectedBtnListener(this, &Self::CurrentCharacterSelected);
    PurchaseHandler::Instance().onCharacterPurchased.Add(this, &Self::OnCharacterPurchased);
}

// Each handler that Subscribe adds has to be dropped here, or it would go on working for a hidden
// screen.
void CharacterScreen::Unsubscribe() {
    using Self = CharacterScreen;
    StopWatchingSpecialEvents(this);
    UIModelController::Instance().RemoveOnChangedCurrentlyShownCharacterHandler(this,
                                                                                &Self::OnChangedCurrentlyShownModel);
    _characterThemeShifter->RemoveOnChangeThemeListener(this, &Self::ChangeCharacterTheme);
    _activateItemButton->RemoveOnClickSelectedBtnListener(this, &Self::CurrentCharacterSelected);
    PurchaseHandler::Instance().onCharacterPurchased.RemoveAll(this);
}

// Shows the character whose cell has come to the centre.
void CharacterScreen::Update() {
    const std::optional<int> index = carousel->centeredIndex();
    if (!index) return;
    const CharacterType character = HelperAt(*index).GetCharacterType();
    // Until _hasShownModel is set, _cachedModelType holds only the enum's zero value. Without the
    // flag, a first centred character with that value would pass for one already shown.
    if (_hasShownModel && character == _cachedModelType) return;

    const std::optional<int> previous = IndexOf(_cachedModelType);
    // The exchange stands first so that the flag is set even when there is no previous cell. The
    // character shown before may also have left the list, and then there is no overlay whose
    // bubbles need hiding.
    if (std::exchange(_hasShownModel, true) && previous) HelperAt(*previous).enableOverlay(false);
    ChangeCharacter(character, LastOutfitOf(character));
    HelperAt(*index).SelectedInMenu();
}

// A character who is not owned cannot be selected by a tap: nothing changes and the result is
// false.
bool CharacterScreen::SelectByTap() {
    UIModelController& models = UIModelController::Instance();
    if (!PlayerInfo::Instance().IsCollectionComplete(models.currentlyShownModel())) return false;
    // The last outfit is set on the model controller first, because CurrentCharacterSelected reads
    // the outfit back from there and saves it.
    models.SelectThemeForCurrentModel(LastOutfitOf(models.currentlyShownModel()));
    CurrentCharacterSelected();
    return true;
}

// The carousel stays on the character that it shows, unless that one's offer has ended.
void CharacterScreen::RefreshOffers() {
    if (CharactersToShow() == _characterList) return;
    const CharacterType shown = _cachedModelType;
    InitCharacters();
    // InitCharacters has just centred the event's or the player's own character, so the shown one
    // is centred again. If it has left the list, that first centring stands and Update moves on to
    // the character there.
    if (const std::optional<int> index = IndexOf(shown)) carousel->CenterOn(*index);
    Update();
}

void CharacterScreen::InitCharacters() {
    // RefreshAllCharacters later compares the live event type and offers with the values stored
    // here. The type also has to be set before IsCharacterEventOn is asked below.
    _currentActiveEventType = DZEventsManager::ActiveEventType();
    const CharacterType current = PlayerInfo::Instance().currentCharacter();
    _characterList = CharactersToShow();
    carousel->Clear();
    for (const CharacterType character : _characterList) {
        const auto preview = PreviewOf(character, LastOutfitOf(character));
        // Cells are added in the order of _characterList after a Clear, which is what lets IndexOf
        // serve as a cell's index.
        const int index = carousel->Add(engine::NameOf(character), preview);
        HelperAt(index).Init(index, character, *preview, true, character == current ? LastOutfitOf(character) : 0);
    }

    const int count = carousel->count();
    // The wanted character can be absent, since CharactersToShow leaves out a limited one who is
    // neither owned nor on offer.
    const std::optional<int> index = IndexOf(IsCharacterEventOn() ? GetEventExpiredLimitedCharacterType() : current);
    if (!index) {
        engine::Log::Warning(
            "CharacterScreen: Index of character: {} - is bigger or equal than character indices count: {}", count,
            count);
    }
    // Without a match the last cell is centred: with 12 cells, that is index 11.
    carousel->CenterOn(index.value_or(count - 1));
}

// The request to centre is spent also when the carousel is new, or it would bring the player back to the event's
// character at a later visit.
void CharacterScreen::RefreshAllCharacters() {
    // Read and cleared before the test, so the request is spent even when another reason would
    // have caused the rebuild anyway.
    const bool wasAsked = std::exchange(NextShow().forceRefreshOnCharacterScreen, false);
    if (wasAsked || DZEventsManager::ActiveEventType() != _currentActiveEventType ||
        CharactersToShow() != _characterList) {
        InitCharacters();
        ActivateEventRibbon();
    }
    // This has to follow the rebuild, because the centring relies on the event type and the list
    // that InitCharacters stores.
    if (std::exchange(NextShow().forceCenterOnEventCharacter, false)) CenterOnLimitedCharacter();
}

void CharacterScreen::RefreshCharacter(CharacterType character, int outfit) {
    const std::optional<int> index = IndexOf(character);
    if (!index) return;
    const auto preview = PreviewOf(character, outfit);
    carousel->Replace(*index, preview);
    // The overlay follows joints of the model that was just replaced, so it must be set up again
    // with the new one. It gets no gift or new bubble, as the player has already dealt with this
    // character.
    HelperAt(*index).Init(*index, character, *preview, false, outfit);
}

// In the event's own look, whatever the player last chose for that character.
void CharacterScreen::CenterOnLimitedCharacter() {
    const std::optional<int> index =
        IsCharacterEventOn() ? IndexOf(GetEventExpiredLimitedCharacterType()) : std::nullopt;
    if (!index) return;
    carousel->CenterOn(*index);
    // Update makes the event's character the cached one, in its last outfit; the next call then
    // replaces that outfit with 0. In the other order the base look would go to the character
    // shown before.
    Update();
    ChangeCharacter(_cachedModelType, 0);
}

std::optional<int> CharacterScreen::IndexOf(CharacterType character) const {
    const auto found = std::ranges::find(_characterList, character);
    return found == _characterList.end() ? std::nullopt
                                         : std::optional(static_cast<int>(found - _characterList.begin()));
}

// The index has to be that of an existing cell, as IndexOf, centeredIndex and Add give it.
CharacterOverlayHelper& CharacterScreen::HelperAt(int index) const {
    return *carousel->overlay(index).GetComponent<CharacterOverlayHelper>();
}

// The two cached values are stored before the model is shown, because OnChangedCurrentlyShownModel
// uses them to find the outfit's title. The model in turn comes before the outfit buttons, which
// ask the controller whose outfits they stand for.
void CharacterScreen::ChangeCharacter(CharacterType character, int outfit) {
    _cachedModelType = character;
    _cachedThemeIndex = outfit;
    UIModelController::Instance().ShowMenuModel(character, outfit);

    const std::vector<CharacterTheme>* outfits = CharacterThemes::TryGetCustomThemesForChar(character);
    // A character without custom outfits gives a null list, and the whole row of buttons is
    // hidden.
    _characterThemeShifter->object().SetActive(outfits != nullptr);
    if (!outfits) return;
    _characterThemeShifter->MakeCustomThemesAvailable(*outfits);
    // The buttons must carry their outfit numbers by now, or the marker would not find the one to
    // stand on.
    _characterThemeShifter->SelectTheme(outfit);
}

// The shifter calls this after its own state has changed, so it does not call SelectTheme again.
// The sticker is set last, so that a gift is not replaced by what the change of model puts there.
void CharacterScreen::ChangeCharacterTheme(int outfit) {
    _cachedThemeIndex = outfit;
    UIModelController::Instance().ShowMenuModel(_cachedModelType, outfit);
    updateCharacterSticker(_cachedModelType, outfit);
}

// Saves the shown outfit as the character's last one and puts it on the carousel's model too. The
// values come from the model controller, which SelectByTap has just set; SelectTheme does nothing
// if the outfit is already active.
void CharacterScreen::CurrentCharacterSelected() {
    const CharacterType character = UIModelController::Instance().currentlyShownModel();
    const int outfit = UIModelController::Instance().currentlyShownThemeIndex();
    PlayerInfo::Instance().SetLastSelectedTheme(character, outfit);
    _characterThemeShifter->SelectTheme(outfit);
    RefreshCharacter(character, outfit);
}

void CharacterScreen::OnCharacterPurchased(CharacterType character, int outfit) {
    updateCharacterSticker(character, outfit);
    ChangeCharacter(character, outfit);
    const std::optional<CharacterTheme> theme = CharacterThemes::GetThemeForCharacter(character, outfit);
    // A purchase without a theme in the catalogue ends here: no change of the carousel's model is
    // queued and no outfit is logged.
    if (!theme) return;
    _queueRefreshCharacter = true;
    Flurry::LogEventWithAParameter(Flurry::EVENT_CHARACTER_THEME_UNLOCKED, Flurry::EVENT_ARGKEY_ID,
                                   Strings::Get(theme->title));
}

// Both Show and the carousel's OnRevealed come here. Whichever is first clears the flag, so one
// purchase is handled once.
void CharacterScreen::DressInBoughtOutfit() {
    if (std::exchange(_queueRefreshCharacter, false)) CurrentCharacterSelected();
}

void CharacterScreen::OnChangedCurrentlyShownModel() {
    const CharacterType character = UIModelController::Instance().currentlyShownModel();
    const Characters::Model& row = Characters::characterData.at(character);
    const std::optional<CharacterTheme> theme =
        CharacterThemes::GetThemeForCharacter(_cachedModelType, _cachedThemeIndex);
    const bool isOwned = PlayerInfo::Instance().IsCollectionComplete(character);
    // An owned character or a custom outfit is not treated as the event's item, even while the
    // event is about that character.
    const bool isEventItem = !isOwned && !theme && _activateItemButton->CurrentlyShownCharacterMatchesEventItem();

    nameLabel->SetText(Strings::Get(theme ? theme->title : row.name));
    // The description depends on the character being limited, not on ownership, so an owned
    // limited character keeps the text although its countdown is gone.
    themeLimitedLabel->SetText(
        Strings::Get(isEventItem || row.hasOnlineSettings ? row.characterLimitedDescription : StringID::Null));
    // The event's sign goes before the countdown, so a limited character who is also the event's
    // item shows no days left.
    if (isEventItem) {
        sticker->ShowEvent();
    } else if (!isOwned && row.hasOnlineSettings) {
        ShowDaysLeft(PlayerInfo::Instance().CharacterExpirationTimespan(character).days(),
                     Strings::Get(StringID::CHARACTER_SCREEN_DAYS_LEFT), StringID::CHARACTER_SCREEN_LEFT,
                     StringID::CHARACTER_SCREEN_LAST, StringID::CHARACTER_SCREEN_DAY);
    } else {
        sticker->Hide();
    }
}

void CharacterScreen::updateCharacterSticker(CharacterType character, int outfit) {
    const std::optional<CharacterTheme> theme = CharacterThemes::GetThemeForCharacter(character, outfit);
    if (!theme) return;
    // A theme with price 0 shows the gift until it is unlocked. One that has a price, or is
    // unlocked already, hides the sticker, and without a theme the sticker stays as it was.
    if (theme->price == 0 && !CharacterStickerManager::isThemeUnlockedForCharacter(character, outfit)) {
        sticker->ShowGift(Strings::Get(StringID::BOARD_SCREEN_FREE), Strings::Get(StringID::BOARD_SCREEN_GIFT));
    } else {
        sticker->Hide();
    }
}

void CharacterScreen::ActivateEventRibbon() {
    const std::optional<CharacterType> character = EventCharacter();
    if (!character) return ShowRibbon(std::nullopt);
    RibbonLines lines = OnlineRibbonOr({Strings::Get(StringID::EVENT_CHAR_RIBBON_TEXT_LINE_1),
                                        Strings::Get(StringID::EVENT_CHAR_RIBBON_TEXT_LINE_2),
                                        Strings::Get(StringID::EVENT_CHAR_RIBBON_TEXT_LINE_3)});
    // The name goes into the last line whether the texts came from online or from the local
    // strings, so both need their placeholder there.
    lines.back() = engine::FormatText(lines.back(), Strings::Get(Characters::characterData.at(*character).name));
    ShowRibbon(lines);
}

void CharacterScreen::LimitedCharacterEventStarted() {
    if (const std::optional<CharacterType> character = EventCharacter()) RebuildAround(*character);
}

void CharacterScreen::LimitedCharacterEventFinished() {
    RebuildAround(PlayerInfo::Instance().currentCharacter());
}

void CharacterScreen::RefreshUIOnAppResume() {
    RefreshAllCharacters();
    // Days may have passed while the app was away, so the countdown is written again even if the
    // cells did not change.
    OnChangedCurrentlyShownModel();
}

void CharacterScreen::RebuildAround(CharacterType character) {
    // The refresh goes first because it may rebuild the cells and show a requested event
    // character; the character given here then has the last word on the model.
    RefreshAllCharacters();
    ChangeCharacter(character, LastOutfitOf(character));
}

}  // namespace dashmere
