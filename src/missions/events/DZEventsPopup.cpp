/*
 * Shows the current event in a popup: its texts, its picture or model, a running clock and, for
 * some kinds, a button to the screen where the item is. ShowIfNeeded queues it, and Show then
 * fixes the event's kind in _currentlyActiveEventType, from which the layout, the texts, the model
 * and the button all work. The clock alone asks the manager afresh each frame. The popup closes
 * itself when the event's end is announced, or when the game is resumed and no event runs any
 * more.
 */
#include "missions/events/DZEventsPopup.h"

#include "common/analytics/Flurry.h"
#include "engine/animation/Animation.h"
#include "missions/events/DZEventsManager.h"
#include "profile/PlayerInfo.h"
#include "profile/records/MysteryBoxType.h"
#include "profile/text/Strings.h"
#include "runui/rewards/MysteryBox.h"
#include "ui/carousels/BoardScreen.h"
#include "ui/carousels/CharacterScreen.h"
#include "ui/models/CharacterModelPreviewFactory.h"
#include "ui/models/HoverboardModelPreviewFactory.h"
#include "ui/navigation/UIScreenController.h"
#include "ui/shop/UpgradeScreen.h"
#include "ui/widgets/GlobalColors.h"

namespace dashmere {
namespace {

using namespace engine;

// Offset, rotation and scale for each kind of model. They are the fallbacks in PresentModel, where
// the online settings can replace each of the three separately.
const PopupModel::Placement BOARD_PLACEMENT = {{-4, 5, 0}, {29.5f, 133, 313}, Vec3(6)};
const PopupModel::Placement CHARACTER_PLACEMENT = {{0, -27, 0}, {5, 202, 2}, Vec3(7)};
const PopupModel::Placement MYSTERY_POWERUP_PLACEMENT = {{0, -35, 0}, {10, 186, 0}, Vec3(4.5f)};

// The screen on which the event's item is to be had; null for the events that happen on the track.
const char* ScreenOf(DZEventType type) {
    // The null also hides the button, selects the shorter panel and makes GoToEventItem do
    // nothing, so these stay in step when a kind gains or loses its screen.
    switch (type) {
        case DZEventType::SpecialPowerBoard: return UIScreens::BOARD_SCREEN;
        case DZEventType::ExpiredLimitedCharacter: return UIScreens::CHARACTER_SCREEN;
        case DZEventType::BiggerJackpot: return UIScreens::UPGRADE_SCREEN;
        default: return nullptr;
    }
}

// A longer title is smaller, but never so small that it vanishes or turns over.
void FitTitle(Label& label) {
    constexpr int FULL_SIZE_CHARACTERS = 6;
    constexpr float SHRINK_PER_CHARACTER = 4.3f;
    constexpr float FULL_SIZE = 36;
    constexpr float SMALLEST_SIZE = 16;
    const Vec3 position(-120, 47, -1);

    // Six characters keep the full size of 36. Eight shrink it by 8.6 to 27.4, and from eleven on
    // the limit of 20 applies, leaving 16.
    const auto extraCharacters = static_cast<float>(CharacterCount(label.text()) - FULL_SIZE_CHARACTERS);
    const float shrink = std::clamp(extraCharacters * SHRINK_PER_CHARACTER, 0.0f, FULL_SIZE - SMALLEST_SIZE);
    label.object().SetLocalScale({FULL_SIZE - shrink, FULL_SIZE - shrink, 1});
    // Moves the title up by a third of what it lost in size. Scale and position are set from
    // constants, not from their present values, so repeated shows do not add up.
    label.object().SetLocalPosition(position + UP * shrink / 3.0f);
}

std::string JackpotText(MysteryBoxType box) {
    return FormatText("{0:#,###0}", MysteryBox::GetMegaJackpotAmount(box));
}

Ref<Object> MakeBoard() {
    // Throws if the settings name no board. It is called only for a board event, which
    // ActiveEventType reports only when the name can be parsed; MakeCharacter relies on the same
    // rule.
    const auto board = DZEventsManager::GetEventElementType<Hoverboards::BoardType>().value();
    Ref<Object> holder = HoverboardModelPreviewFactory::Instance().GetHoverboardModelPreview(
        Hoverboards::boardData.at(board).boardModelName);
    if (holder) {
        // Clears the pose of the model inside the holder, so that it adds nothing to the placement
        // given to the stand.
        holder->child(0).SetLocalPose(Vec3(0), Euler(0, 0, 0), Vec3(1));
    } else {
        Log::Warning("Can not instantiate special power board from Online Settings");
    }
    return holder;
}

Ref<Object> MakeCharacter() {
    const auto character = DZEventsManager::GetEventElementType<Characters::CharacterType>().value();
    Ref<Object> model = CharacterModelPreviewFactory::Instance().GetCharacterModelPreview(
        Characters::characterData.at(character).modelName, 0);
    if (model) {
        // Looks among inactive objects too, so the animation is found even if the model is
        // switched off. The clip is given no weight and disabled, which keeps the head turn out of
        // the pose shown here.
        const auto headTurn =
            model->GetComponentInChildren<Animation>(Inactive::Include)->State(CharacterModelPreviewFactory::HEAD_CLIP);
        headTurn->weight = 0;
        headTurn->enabled = false;
    } else {
        Log::Warning("Can not instantiate limited character from Online Settings");
    }
    return model;
}

}  // namespace

ENGINE_COMPONENT(DZEventsPopup);

void DZEventsPopup::Describe(Fields<DZEventsPopup>& fields) {
    fields.Inherit<UIScreen>();
    fields.Required("bgFill", &DZEventsPopup::_bgFill);
    fields.Required("bgOutline", &DZEventsPopup::_bgOutline);
    fields.Required("hoursLabel", &DZEventsPopup::_hoursLabel);
    fields.Required("titleLabel", &DZEventsPopup::_titleLabel);
    fields.Required("clockLabel", &DZEventsPopup::_clockLabel);
    fields.Required("goToItemButton", &DZEventsPopup::_goToItemButton);
    fields.Required("twoLinesDescription", &DZEventsPopup::_twoLinesDescription);
    fields.Required("messageTitleLabel", &DZEventsPopup::_messageTitleLabel);
    fields.Required("messageSecondTitleLabel", &DZEventsPopup::_messageSecondTitleLabel);
    fields.Required("jackpotBottomElements", &DZEventsPopup::_jackpotBottomElements);
    fields.Required("jackpotsDescriptionLabel", &DZEventsPopup::_jackpotsDescriptionLabel);
    fields.Required("MBJackpotLabel", &DZEventsPopup::_MBJackpotLabel);
    fields.Required("SMBJackpotLabel", &DZEventsPopup::_SMBJackpotLabel);
    fields.Required("bottomDescriptionBoxSprite", &DZEventsPopup::_bottomDescriptionBoxSprite);
    fields.Required("topSplatSprite", &DZEventsPopup::_topSplatSprite);
    fields.Required("glowEffectSprite", &DZEventsPopup::_glowEffectSprite);
    fields.Required("listBgStripes", &DZEventsPopup::_listBgStripes);
    fields.Required("states", &DZEventsPopup::states);
    fields.Message("GoToEventItem", &DZEventsPopup::GoToEventItem);
}

void DZEventsPopup::ShowIfNeeded() {
    PlayerInfo& player = PlayerInfo::Instance();
    if (DZEventsManager::ActiveEventType() == DZEventType::None || !player.tutorialCompleted()) return;
    const std::int64_t end = DZEventsManager::EndTimestampForCurrentEventType();
    // The end stamp identifies the event, so an event whose end is moved is shown again.
    if (player.lastTimeEventPopupHasBeenForcedShown() == end) return;

    UIScreenController::Instance().QueuePopup(UIScreens::EVENTS_POPUP);
    // Recorded when the popup is queued, not when it is seen, so that another call before it opens
    // does not queue it twice.
    player.SetLastTimeEventPopupHasBeenForcedShown(end);
    Flurry::LogEvent(Flurry::EVENT_DZEVENT_POPUP_SHOWN);
}

Vec3 DZEventsPopup::VerifySettingOnline(std::string_view key, Vec3 fallback) {
    const std::string text = DZEventsManager::GetStringFromOnlineSettingsWithKey(key);
    const std::vector<std::string> pieces = Split(text, ',');
    // A missing setting ends here, as does one with too few or too many parts, and neither is
    // logged. Three parts of which one is no number, such as "1,x,3", are logged below, and the
    // whole fallback is used rather than the parts that could be read.
    if (pieces.size() != 3) return fallback;

    const auto x = ParseFloat(pieces[0]), y = ParseFloat(pieces[1]), z = ParseFloat(pieces[2]);
    if (x && y && z) return {*x, *y, *z};
    Log::Warning("Wrong pos, scale or rotation in Online Setting for the Event element: {}", text);
    return fallback;
}

void DZEventsPopup::OnEnable() {
    DZEventsManager::AddOnEventFinishedHandler(this, &DZEventsPopup::HidePopupfNeeded);
    // The announcement of the end waits while the game's time is held, so the check is also made
    // on resuming, when the event may have ended while the game was away.
    UIScreenController::Instance().OnApplicationResumed.Add(this, &DZEventsPopup::HidePopupfNeeded);
}

void DZEventsPopup::OnDisable() {
    DZEventsManager::RemoveOnEventFinishedHandler(this, &DZEventsPopup::HidePopupfNeeded);
    // The controller may be gone by the time the popup is disabled, so it is asked for only if it
    // exists.
    if (UIScreenController::isInstanced())
        UIScreenController::Instance().OnApplicationResumed.Remove(this, &DZEventsPopup::HidePopupfNeeded);
}

void DZEventsPopup::Show() {
    UIScreen::Show();
    // Comes before the calls below, which all but the clock depend on it. The kind then stays
    // fixed until the next Show, even if the event ends meanwhile.
    _currentlyActiveEventType = DZEventsManager::ActiveEventType();
    UpdateUIElements();
    SetLabelsTexts();
    PresentCurrentEventAvailable();
    // Fills in the clock at once, so that no old time is seen before the first Update.
    SetTheClock();
}

void DZEventsPopup::UpdateUIElements() {
    const bool hasButton = ScreenOf(_currentlyActiveEventType) != nullptr;
    _goToItemButton->SetActive(hasButton);
    // Without the button the fill is 74 lower, 229 instead of 303, and the outline 73 lower, 242
    // instead of 315.
    _bgFill->SetLocalScale(hasButton ? Vec3(279, 303, 1) : Vec3(279, 229, 1));
    _bgOutline->SetLocalScale(hasButton ? Vec3(290, 315, 1) : Vec3(290, 242, 1));

    using Colors = GlobalColors;
    const bool isJackpot = _currentlyActiveEventType == DZEventType::BiggerJackpot;
    for (const auto& stripes : _listBgStripes)
        stripes->SetColor(isJackpot ? Colors::EVENTS_POPUP_STRIPES_JACKPOT : Colors::EVENTS_POPUP_STRIPES_NORMAL);
    _bottomDescriptionBoxSprite->SetColor(isJackpot ? Colors::EVENTS_POPUP_DESCRIPTION_BOX_JACKPOT_EVENT_COLOR
                                                    : Colors::EVENTS_POPUP_DESCRIPTION_BOX_NORMAL_COLOR);
    _topSplatSprite->SetColor(isJackpot ? Colors::EVENTS_POPUP_DESCRIPTION_BOX_NORMAL_COLOR
                                        : Colors::EVENTS_POPUP_SPLASH_COLOR);
    _glowEffectSprite->SetColor(isJackpot ? Colors::EVENTS_POPUP_GLOW_JACKPOT_COLOR
                                          : Colors::EVENTS_POPUP_GLOW_DEFAULT_COLOR);
}

void DZEventsPopup::SetLabelsTexts() {
    const DZEventsManager::TwoLines title = DZEventsManager::GetCurrentEventPopupTitle();
    _hoursLabel->SetText(title.first);
    _titleLabel->SetText(title.second);
    // Must follow SetText, since it measures the text that the label holds.
    FitTitle(*_titleLabel);

    DZEventsManager::TwoLines description = DZEventsManager::GetCurentEventPopupDescription();
    // Replaces even lines that came from the settings, which would describe an event this player
    // cannot take part in.
    if (_currentlyActiveEventType == DZEventType::None)
        description = {Strings::Get(StringID::EVENT_POPUP_NOT_AVAILABLE_DESCRIPTION), ""};

    const bool isJackpot = _currentlyActiveEventType == DZEventType::BiggerJackpot;
    _twoLinesDescription->SetActive(!isJackpot);
    _jackpotBottomElements->SetActive(isJackpot);
    // The jackpot layout has room for one line of description, so a second one from the settings
    // is not shown.
    if (isJackpot) {
        _jackpotsDescriptionLabel->SetText(description.first);
        _MBJackpotLabel->SetText(JackpotText(MysteryBoxType::Normal));
        _SMBJackpotLabel->SetText(JackpotText(MysteryBoxType::Super));
    } else {
        _messageTitleLabel->SetText(description.first);
        _messageSecondTitleLabel->SetText(description.second);
    }
}

void DZEventsPopup::PresentCurrentEventAvailable() {
    // Goes through all the states, so that the one left on by an earlier event is switched off.
    // For None they all go dark unless one is listed for it.
    for (const auto& [type, state] : states) state->SetActive(type == _currentlyActiveEventType);

    // Looked up only in the cases that call it, because at() throws for a kind without a state.
    // The kinds that have no model here therefore need no PopupModel, and None needs no state.
    const auto stand = [this] { return states.at(_currentlyActiveEventType)->GetComponent<PopupModel>(); };
    switch (_currentlyActiveEventType) {
        case DZEventType::SpecialPowerBoard: return PresentModel(*stand(), BOARD_PLACEMENT, MakeBoard);
        case DZEventType::ExpiredLimitedCharacter: return PresentModel(*stand(), CHARACTER_PLACEMENT, MakeCharacter);
        case DZEventType::MysteryPowerup: return PresentModel(*stand(), MYSTERY_POWERUP_PLACEMENT, nullptr);
        default: return;
    }
}

// Without `make`, the stand has a model of its own.
void DZEventsPopup::PresentModel(PopupModel& stand, const PopupModel::Placement& usual, Ref<Object> (*make)()) {
    const std::string item = DZEventsManager::UnlockedElementNameForCurrentEvent();
    // Stores the new name and compares the old one in a single step. The first show finds an empty
    // name and so makes the model; a later show of the same item keeps it. Names are compared as
    // text, so the same item written in another letter case is made again.
    const bool isAnotherItem = std::exchange(_modelledItems[_currentlyActiveEventType], item) != item;
    // A stand without a model gets another try at each show, even for the same item.
    if (make && (isAnotherItem || !stand.hasModel())) stand.SetModel(make());

    // Read again at each show, also when the model is kept, so changed settings move the model
    // that is already there.
    stand.placement = {VerifySettingOnline(ONLINE_SETTING_EVENT_ELEMENT_NEW_POSITION_OFFSET, usual.offset),
                       VerifySettingOnline(ONLINE_SETTING_EVENT_ELEMENT_NEW_ROTATION, usual.rotation),
                       VerifySettingOnline(ONLINE_SETTING_EVENT_ELEMENT_NEW_SCALE, usual.scale)};
}

void DZEventsPopup::SetTheClock() {
    const std::int64_t seconds = DZEventsManager::TimeLeftInSeconds();
    // Hours are not carried into days: 93784 seconds show as 26:03:04.
    const std::string clock = FormatText("{0:00}:{1:00}:{2:00}", seconds / 3600, seconds / 60 % 60, seconds % 60);
    // The time left is 0 once no event runs for this player, so the text turns to the expired one
    // even while the rest of the popup still shows the event.
    _clockLabel->SetText(
        Strings::Format(seconds > 0 ? StringID::EVENTS_POPUP_CLOCK : StringID::EVENT_POPUP_EVENT_EXPIRED, clock));
}

void DZEventsPopup::GoToEventItem() {
    const char* screen = ScreenOf(_currentlyActiveEventType);
    if (!screen) return;

    UIScreenController& screens = UIScreenController::Instance();
    // Set before ClosePopup so that it already holds while the popup is being closed.
    screens.ignoreLastPopupClosed = true;
    screens.ClosePopup();
    // These requests are left for the next show of the target screen, so they must be made before
    // PushScreen opens it.
    if (_currentlyActiveEventType == DZEventType::SpecialPowerBoard)
        BoardScreen::NextShow().forceCenterOnBoardEvent = true;
    if (_currentlyActiveEventType == DZEventType::ExpiredLimitedCharacter) {
        CharacterScreen::NextShow().forceCenterOnEventCharacter = true;
    }
    if (_currentlyActiveEventType == DZEventType::BiggerJackpot) UpgradeScreen::ForceScrollRearange();
    screens.PushScreen(screen);
}

void DZEventsPopup::HidePopupfNeeded() {
    // ClosePopup is not told which popup to close, so this one must be showing before it is
    // called. The event's kind is asked afresh, because the stored one still names the event that
    // has ended.
    if (object().activeInHierarchy() && DZEventsManager::ActiveEventType() == DZEventType::None)
        UIScreenController::Instance().ClosePopup();
}

}  // namespace dashmere
