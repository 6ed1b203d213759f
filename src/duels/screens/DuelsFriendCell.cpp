/*
 * Draws one friend's row from the stored friend and duel, and passes presses on as events. Fill
 * stores both and ResetUI redraws from them. The duel's state, asked from DuelManager, decides
 * which of four buttons is shown, whether the friend can be poked, and whether the expiry marker
 * appears. It also decides whether one of the two counters has to hold back a result.
 */
#include "duels/screens/DuelsFriendCell.h"

#include "duels/service/DuelManager.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/touch/TouchArea.h"
#include "profile/text/Strings.h"
#include "social/SocialManager.h"
#include "social/widgets/FriendPortrait.h"
#include "social/widgets/ShownName.h"

namespace dashmere {
namespace {

const engine::Vec3 TITLE_POSITION{93, -22, -1};
// The title moves up 4 units, from -22 to -18, to leave room for the marker below it.
const engine::Vec3 TITLE_POSITION_OVER_MARKER{93, -18, -1};

// The outcome of a duel that has not been opened yet is left out of the count, which would give it away.
std::string CounterText(StringID text, int count, bool includesUnopened) {
    // The flag subtracts 1 when set: a count of 3 with an unopened result shows 2. A count of 0
    // stays 0 even with the flag set, so the row can't show -1.
    const int shown = count > 0 ? count - includesUnopened : 0;
    return Strings::Format(text, fmt::format("[{}]{}[-]", DuelsFriendCell::DUELS_STATUS_NUMBER_COLOR_HEX, shown));
}

}  // namespace

ENGINE_COMPONENT(DuelsFriendCell);

void DuelsFriendCell::Describe(engine::Fields<DuelsFriendCell>& fields) {
    using Self = DuelsFriendCell;
    fields.Required("resultButton", &Self::_resultButton);
    fields.Required("acceptButton", &Self::_acceptButton);
    fields.Required("duelButton", &Self::_duelButton);
    fields.Required("waitingButton", &Self::_waitingButton);
    fields.Required("friendName", &Self::_friendName);
    fields.Required("duelsStatusYouWon", &Self::_duelsStatusYouWon);
    fields.Required("duelsStatusYouLost", &Self::_duelsStatusYouLost);
    fields.Required("buttonTitle", &Self::_buttonTitle);
    fields.Required("portrait", &Self::_portrait);
    fields.Required("background", &Self::_background);
    fields.Required("expiresMarker", &Self::_expiresMarker);
    fields.Required("poke", &Self::_poke);
    fields.Message("AcceptPressed", &Self::AcceptPressed);
    fields.Message("DuelPressed", &Self::DuelPressed);
    fields.Message("ResultPressed", &Self::ResultPressed);
    fields.Message("PokePressed", &Self::PokePressed);
}

void DuelsFriendCell::Fill(std::shared_ptr<Friend> opponent, const std::optional<Duel>& duel, int indexInGrid) {
    _friend = std::move(opponent);
    _duel = duel;
    // Even rows show their background and odd rows hide it, which stripes the list.
    _background->SetAlpha(indexInGrid % 2 == 0 ? 1 : 0);
    ResetUI();
}

void DuelsFriendCell::ResetUI() {
    // A row that has not been given a friend has nothing to draw.
    if (!_friend) return;
    ResetButton();
    SetFriendDetails();
}

void DuelsFriendCell::ResetButton() {
    const DuelState state = DuelManager::Instance().GetDuelState(_duel);
    const bool isWaiting = state == DuelState::WaitingForOpponent || state == DuelState::WaitingForSystem;
    const bool isPlayersTurn = state == DuelState::WaitingForMe;
    if (isWaiting) {
        ShowButton(_waitingButton, Strings::Get(StringID::DUELS_SCREEN_ONLINE_FRIEND_CELL_BTN_WAITING));
    } else if (isPlayersTurn) {
        ShowButton(_acceptButton, Strings::Get(StringID::DUELS_SCREEN_ONLINE_FRIEND_CELL_BTN_ACCEPT));
    } else if (state == DuelState::Finished) {
        ShowButton(_resultButton, Strings::Get(StringID::DUELS_SCREEN_ONLINE_FRIEND_CELL_BTN_RESULT));
    } else {
        // Covers the remaining states, including an expired duel, so that a new one can be
        // started.
        ShowButton(_duelButton, Strings::Get(StringID::DUELS_SCREEN_ONLINE_FRIEND_CELL_BTN_DUEL));
    }
    _portrait->GetComponent<engine::TouchArea>()->SetEnabled(isWaiting);
    // Poking is also offered on the player's own turn, but the portrait reacts to touches just
    // while the duel is waiting.
    _poke->SetActive((isWaiting || isPlayersTurn) && _friend->shouldBeDuelPoked());
    CheckForDuelIsExpiring(isPlayersTurn);
}

void DuelsFriendCell::ShowButton(const engine::Ref<engine::Object>& button, std::string_view title) {
    // Going through all four buttons also hides the one left over from the row's previous friend
    // or state.
    for (const auto& other : {_resultButton, _acceptButton, _duelButton, _waitingButton}) {
        other->SetActive(other == button);
    }
    _buttonTitle->SetText(title);
}

void DuelsFriendCell::CheckForDuelIsExpiring(bool isPlayersTurn) {
    // The turn is tested first, because _duel is empty for a friend without a duel and must not be
    // read then.
    const bool isExpiring = isPlayersTurn && _duel->isExpiring();
    _expiresMarker->SetActive(isExpiring);
    _buttonTitle->object().SetLocalPosition(isExpiring ? TITLE_POSITION_OVER_MARKER : TITLE_POSITION);
}

void DuelsFriendCell::SetFriendDetails() {
    _friendName->SetText(ShownName(_friend->name()));
    _portrait->ShowFriend(_friend);
    const DuelManager& duels = DuelManager::Instance();
    const UserExtras extras = duels.GetUserExtras(_friend->userid);
    // None stands for nothing to hide. An unopened draw matches neither counter below, so both
    // show their full count.
    const DuelResult unopened = duels.GetDuelState(_duel) == DuelState::Finished ? _duel->result() : DuelResult::None;
    _duelsStatusYouWon->SetText(CounterText(StringID::DUELS_SCREEN_ONLINE_FRIEND_CELL_DUELS_STATUS_YOU_WON,
                                            extras.lossesAgainstMe, unopened == DuelResult::Win));
    _duelsStatusYouLost->SetText(CounterText(StringID::DUELS_SCREEN_ONLINE_FRIEND_CELL_DUELS_STATUS_YOU_LOST,
                                             extras.winsAgainstMe, unopened == DuelResult::Lose));
}

// The picture of a friend who is waited for pokes too, but no more often than the poke button would.
void DuelsFriendCell::PokePressed() {
    // ResetButton decides whether the poke button is active, and that flag also guards presses
    // that come from the portrait.
    if (!_poke->activeSelf()) return;
    OnButtonPressed(_friend, ButtonPressed::PokePressed);
    // Asks again whether the friend should be poked, now that the listeners have handled the
    // press.
    ResetButton();
}

}  // namespace dashmere
