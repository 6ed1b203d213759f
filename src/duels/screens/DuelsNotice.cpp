/*
 * Fills the panel that replaces the duel list in one of two states: the duels could not be
 * downloaded, or the app needs an update. Each public Show method picks a message and a set of
 * colours and hands them to ShowWith, which activates the panel, applies them, moves the layout
 * and casts the characters. The look is kept in _look, so that UpdateCharacters can rebuild the
 * pair on a later screen change without knowing which state is shown.
 */
#include "duels/screens/DuelsNotice.h"

#include "duels/service/DuelManager.h"
#include "duels/widgets/DuelStage.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/layout/Anchor.h"
#include "profile/text/Strings.h"
#include "ui/navigation/UIScreenController.h"
#include "ui/widgets/GlobalColors.h"

namespace dashmere {
namespace {

constexpr Duellist RIVAL{Characters::CharacterType::runner24};

constexpr float UPDATE_STATE_ANCHOR_Y = 0.08f;
constexpr float COULD_NOT_DOWNLOAD_STATE_ANCHOR_Y = 0;
constexpr float UPDATE_STATE_MESSAGE_POS_Y = 145;
constexpr float COULD_NOT_DOWNLOAD_STATE_MESSAGE_POS_Y = 135;
constexpr float UPDATE_STATE_CHARACTERS_POS_Y = -15;
constexpr float COULD_NOT_DOWNLOAD_STATE_CHARACTERS_POS_Y = -35;

}  // namespace

ENGINE_COMPONENT(DuelsNotice);

void DuelsNotice::Describe(engine::Fields<DuelsNotice>& fields) {
    fields.Required("anchor", &DuelsNotice::_anchor);
    fields.Required("bottomMessage", &DuelsNotice::_bottomMessage);
    fields.Required("vsLabel", &DuelsNotice::_vsLabel);
    fields.Required("splash", &DuelsNotice::_splash);
    fields.Required("charactersBackground", &DuelsNotice::_charactersBackground);
    fields.Required("updateBtn", &DuelsNotice::_updateBtn);
    fields.Required("stage", &DuelsNotice::_stage);
}

void DuelsNotice::ShowCouldNotDownload() {
    const DuelManager& duels = DuelManager::Instance();
    // The server's own words are used only when it reported itself offline and sent some text; any
    // other failure gets the localized message.
    const bool serverSaidWhy =
        duels.lastResultCode() == DuelResultCode::ServerOffline && !duels.lastServerMessage().empty();
    ShowWith(
        serverSaidWhy ? duels.lastServerMessage() : Strings::Get(StringID::DUELS_SCREEN_ONLINE_SERVER_DOWN_MESSAGE),
        {.vsLabel = GlobalColors::DUEL_SCREEN_ONLINE_COULD_NOT_CONNECT_VS_GREY_COLOR,
         .splash = GlobalColors::DUEL_SCREEN_ONLINE_COULD_NOT_CONNECT_DARKER_GREY_COLOR,
         .charactersBackground = GlobalColors::DUEL_SCREEN_ONLINE_COULD_NOT_CONNECT_LIGHT_GREY,
         .isPlayerShaded = true},
        false);
}

void DuelsNotice::ShowNeedToUpdate() {
    ShowWith(Strings::Get(StringID::DUELS_SCREEN_ONLINE_UPDATE_MESSAGE),
             {.vsLabel = GlobalColors::DUEL_SCREEN_ONLINE_UPDATE_VS_COLOR,
              .splash = GlobalColors::DUEL_SCREEN_ONLINE_UPDATE_SPLASH_COLOR,
              .charactersBackground = GlobalColors::DUEL_SCREEN_ONLINE_UPDATE_BACKGROUND_CHAR_COLOR,
              .isPlayerShaded = false},
             true);
}

void DuelsNotice::ShowWith(std::string_view message, const Look& look, bool hasUpdateButton) {
    // Stored first because UpdateCharacters, called last, takes its colours from _look and not
    // from the parameter.
    _look = look;
    object().SetActive(true);
    _bottomMessage->SetText(message);
    _vsLabel->SetColor(look.vsLabel);
    _splash->SetColor(look.splash);
    _charactersBackground->SetColor(look.charactersBackground);
    ShowUpdateButton(hasUpdateButton);
    UpdateCharacters();
}

void DuelsNotice::ShowUpdateButton(bool show) {
    _updateBtn->SetActive(show);
    _anchor->relativeOffset = {0, show ? UPDATE_STATE_ANCHOR_Y : COULD_NOT_DOWNLOAD_STATE_ANCHOR_Y};
    _bottomMessage->object().SetLocalY(show ? UPDATE_STATE_MESSAGE_POS_Y : COULD_NOT_DOWNLOAD_STATE_MESSAGE_POS_Y);
    _stage->object().SetLocalY(show ? UPDATE_STATE_CHARACTERS_POS_Y : COULD_NOT_DOWNLOAD_STATE_CHARACTERS_POS_Y);
}

void DuelsNotice::UpdateCharacters() {
    using Side = DuelsScreenCharacters::Side;
    // The online screen calls this on screen changes whatever page it shows, so a panel that is
    // not live just clears the stage.
    if (!isLive() || UIScreenController::Instance().isShowingPopup()) return _stage->Clear();
    DuelsScreenCharacters& pair = _stage->Cast(Duellist::Player(), RIVAL);
    // When an update is needed the player keeps normal colours and only the rival is a silhouette;
    // after a failed download both are.
    if (_look.isPlayerShaded) pair.FlatShadeCharacter(Side::Left, _look.splash);
    pair.FlatShadeCharacter(Side::Right, _look.splash);
    pair.PlayBreathAnimation(false);
    pair.PauseAnimations(Side::Right);
}

}  // namespace dashmere
