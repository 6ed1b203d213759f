#include "ui/carousels/CharacterScreen.h"

#include <algorithm>

#include "common/Flurry.h"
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
    std::ranges::copy_if(Characters::characterOrder, std::back_inserter(characters), [&](CharacterType character) {
        return player.IsCollectionComplete(character) || !Characters::characterData.at(character).hasOnlineSettings ||
               player.isCharacterActive(character);
    });
    return characters;
}

int LastOutfitOf(CharacterType character) {
    const int outfit = PlayerInfo::Instance().GetIndexForLastSelectedTheme(character);
    return CharacterThemes::GetThemeForCharacter(character, outfit) ? outfit : 0;
}

engine::Ref<engine::Object> PreviewOf(CharacterType character, int outfit) {
    const CharacterModelPreviewFactory& factory = CharacterModelPreviewFactory::Instance();
    auto preview = factory.GetCharacterModelPreview(engine::NameOf(character), outfit);
    return preview ? preview : factory.GetCharacterModelPreview(engine::NameOf(CharacterType::runner15), 0);
}

}  // namespace

ENGINE_COMPONENT(CharacterScreen);

void CharacterScreen::Describe(engine::Fields<CharacterScreen>& fields) {
    fields.Inherit<CarouselScreen>();
    fields.Required("characterThemeShifter", &CharacterScreen::_characterThemeShifter);
}

CharacterScreen::Requests& CharacterScreen::NextShow() {
    return engine::Service<Requests>();
}

void CharacterScreen::Init() {
    CarouselScreen::Init();
    _activateItemButton->SetOriginState(ActivateItemButton::OriginStates::characters);
    _activateItemButton->OnClickSelectedButton.Add(this, &CharacterScreen::CurrentCharacterSelected);
    _characterThemeShifter->OnChangedTheme.Add(this, &CharacterScreen::ChangeCharacterTheme);
    carousel->OnRevealed.Add(this, &CharacterScreen::OnCarouselRevealed);
    InitCharacters();
}

void CharacterScreen::Show() {
    CarouselScreen::Show();
    StopWatchingSpecialEvents(this);
    WatchSpecialEvents(this, &CharacterScreen::LimitedCharacterEventStarted,
                       &CharacterScreen::LimitedCharacterEventFinished, &CharacterScreen::RefreshUIOnAppResume);
    RefreshAllCharacters();
    UIModelController::Instance().OnChangedCurrentlyShownCharacter.RemoveAll(this);
    UIModelController::Instance().OnChangedCurrentlyShownCharacter.Add(this,
                                                                       &CharacterScreen::OnChangedCurrentlyShownModel);
    PurchaseHandler::Instance().onCharacterPurchased.RemoveAll(this);
    PurchaseHandler::Instance().onCharacterPurchased.Add(this, &CharacterScreen::OnCharacterPurchased);
    if (_hasShownModel) ChangeCharacter(_cachedModelType, _cachedThemeIndex);
    Update();
    ActivateEventRibbon();
}

void CharacterScreen::Hide() {
    CarouselScreen::Hide();
    UIModelController::Instance().OnChangedCurrentlyShownCharacter.RemoveAll(this);
    PurchaseHandler::Instance().onCharacterPurchased.RemoveAll(this);
}

// Shows the character whose cell has come to the centre.
void CharacterScreen::Update() {
    const std::optional<int> index = carousel->centeredIndex();
    if (!index) return;
    const CharacterType character = HelperAt(*index).GetCharacterType();
    if (_hasShownModel && character == _cachedModelType) return;

    const std::optional<int> previous = IndexOf(_cachedModelType);
    if (std::exchange(_hasShownModel, true) && previous) HelperAt(*previous).enableOverlay(false);
    ChangeCharacter(character, LastOutfitOf(character));
    HelperAt(*index).SelectedInMenu();
}

bool CharacterScreen::SelectByTap() {
    UIModelController& models = UIModelController::Instance();
    if (!PlayerInfo::Instance().IsCollectionComplete(models.currentlyShownModel())) return false;
    models.SelectThemeForCurrentModel(LastOutfitOf(models.currentlyShownModel()));
    CurrentCharacterSelected();
    return true;
}

void CharacterScreen::InitCharacters() {
    _currentActiveEventType = DZEventsManager::ActiveEventType();
    _characterList = CharactersToShow();
    carousel->Clear();
    for (const CharacterType character : _characterList) {
        const auto preview = PreviewOf(character, LastOutfitOf(character));
        carousel->Add(engine::NameOf(character), preview)
            ->GetComponent<CharacterOverlayHelper>()
            ->Init(character, *preview, true);
    }

    const int count = carousel->count();
    const std::optional<int> index = IndexOf(EventCharacter().value_or(PlayerInfo::Instance().currentCharacter()));
    if (!index) {
        engine::Log::Warning(
            "CharacterScreen: Index of character: {} - is bigger or equal than character indices count: {}", count,
            count);
    }
    carousel->CenterOn(index.value_or(count - 1));
}

void CharacterScreen::RefreshAllCharacters() {
    const bool wasAsked = std::exchange(NextShow().forceRefreshOnCharacterScreen, false);
    if (wasAsked || DZEventsManager::ActiveEventType() != _currentActiveEventType) {
        InitCharacters();
        ActivateEventRibbon();
    } else if (std::exchange(NextShow().forceCenterOnEventCharacter, false)) {
        CenterOnLimitedCharacter();
    }
}

void CharacterScreen::RefreshCharacter(CharacterType character, int outfit) {
    const std::optional<int> index = IndexOf(character);
    if (!index) return;
    const auto preview = PreviewOf(character, outfit);
    carousel->Replace(*index, preview)->GetComponent<CharacterOverlayHelper>()->Init(character, *preview, false);
}

void CharacterScreen::CenterOnLimitedCharacter() {
    const std::optional<CharacterType> character = EventCharacter();
    const std::optional<int> index = character ? IndexOf(*character) : std::nullopt;
    if (!index) return;
    carousel->CenterOn(*index);
    ChangeCharacterTheme(0);
}

std::optional<int> CharacterScreen::IndexOf(CharacterType character) const {
    const auto found = std::ranges::find(_characterList, character);
    return found == _characterList.end() ? std::nullopt
                                         : std::optional(static_cast<int>(found - _characterList.begin()));
}

CharacterOverlayHelper& CharacterScreen::HelperAt(int index) const {
    return *carousel->overlay(index).GetComponent<CharacterOverlayHelper>();
}

void CharacterScreen::ChangeCharacter(CharacterType character, int outfit) {
    _cachedModelType = character;
    _cachedThemeIndex = outfit;
    UIModelController::Instance().ShowMenuModel(character, outfit);

    const std::vector<CharacterTheme>* outfits = CharacterThemes::TryGetCustomThemesForChar(character);
    _characterThemeShifter->object().SetActive(outfits != nullptr);
    if (!outfits) return;
    _characterThemeShifter->MakeCustomThemesAvailable(*outfits);
    _characterThemeShifter->SelectTheme(outfit);
}

void CharacterScreen::ChangeCharacterTheme(int outfit) {
    _cachedThemeIndex = outfit;
    UIModelController::Instance().ShowMenuModel(_cachedModelType, outfit);
    updateCharacterSticker(_cachedModelType, outfit);
}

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
    if (!theme) return;
    _queueRefreshCharacter = true;
    Flurry::LogEventWithAParameter(Flurry::EVENT_CHARACTER_THEME_UNLOCKED, Flurry::EVENT_ARGKEY_ID,
                                   Strings::Get(theme->title));
}

void CharacterScreen::OnCarouselRevealed() {
    if (std::exchange(_queueRefreshCharacter, false)) CurrentCharacterSelected();
}

void CharacterScreen::OnChangedCurrentlyShownModel() {
    const CharacterType character = UIModelController::Instance().currentlyShownModel();
    const Characters::Model& row = Characters::characterData.at(character);
    const std::optional<CharacterTheme> theme =
        CharacterThemes::GetThemeForCharacter(_cachedModelType, _cachedThemeIndex);
    const bool isOwned = PlayerInfo::Instance().IsCollectionComplete(character);
    const bool isEventItem = !isOwned && !theme && EventCharacter() == character;

    nameLabel->SetText(Strings::Get(theme ? theme->title : row.name));
    themeLimitedLabel->SetText(
        Strings::Get(isEventItem || row.hasOnlineSettings ? row.characterLimitedDescription : StringID::Null));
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
    OnChangedCurrentlyShownModel();
}

void CharacterScreen::RebuildAround(CharacterType character) {
    RefreshAllCharacters();
    ChangeCharacter(character, LastOutfitOf(character));
}

}  // namespace dashmere
