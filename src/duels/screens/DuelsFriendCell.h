/*
 * Declares a row that shows a friend and the state of a duel but carries out no action itself.
 * Each press raises one event with the friend and the kind of press, and the listener does the
 * rest. Fill has to come before any press, since the event carries the stored friend.
 */
#pragma once

#include <memory>
#include <optional>

#include "duels/service/Duel.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace dashmere {

class Friend;
class FriendPortrait;

// A friend's row on the duels screen, with the one action that the state of their duel allows.
class DuelsFriendCell final : public engine::Component {
public:
    enum class ButtonPressed { AcceptPressed, DuelPressed, ResultPressed, PokePressed };

    // Has no leading hash sign, because it goes straight into the label's bracketed color markup.
    static constexpr const char* DUELS_STATUS_NUMBER_COLOR_HEX = "3f82b8";

    static void Describe(engine::Fields<DuelsFriendCell>& fields);

    // Rows are used again, so this draws all of it.
    void Fill(std::shared_ptr<Friend> opponent, const std::optional<Duel>& duel, int indexInGrid);

    // Redraws from the stored duel and doesn't look for a newer one. A changed duel has to come in
    // through Fill.
    void ResetUI();

    void AcceptPressed() { OnButtonPressed(_friend, ButtonPressed::AcceptPressed); }
    void DuelPressed() { OnButtonPressed(_friend, ButtonPressed::DuelPressed); }
    void ResultPressed() { OnButtonPressed(_friend, ButtonPressed::ResultPressed); }
    void PokePressed();

    engine::Event<std::shared_ptr<Friend>, ButtonPressed> OnButtonPressed;

private:
    void ResetButton();
    void ShowButton(const engine::Ref<engine::Object>& button, std::string_view title);
    void CheckForDuelIsExpiring(bool isPlayersTurn);
    void SetFriendDetails();

    // ShowButton keeps one of these four visible at a time.
    engine::Ref<engine::Object> _resultButton, _acceptButton, _duelButton, _waitingButton;
    engine::Ref<engine::Label> _friendName, _duelsStatusYouWon, _duelsStatusYouLost, _buttonTitle;
    engine::Ref<FriendPortrait> _portrait;
    engine::Ref<engine::Sprite> _background;
    engine::Ref<engine::Object> _expiresMarker, _poke;

    // Empty when the friend and the player have no duel.
    std::optional<Duel> _duel;
    std::shared_ptr<Friend> _friend;
};

}  // namespace dashmere
