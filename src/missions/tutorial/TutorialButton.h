#pragma once

#include "engine/scene/Component.h"

namespace dashmere {

// A button for any popup that teaches something. It closes the popup, and as its OK button first acts on the lesson.
class TutorialButton final : public engine::Component {
public:
    ENGINE_NESTED_ENUM(ButtonAction, Ok, Cancel);
    ENGINE_NESTED_ENUM(TutorialPopupType, _notSet, Missions1, Missions2, Facebook, CollectFromFriends, Hoverboards,
                       ChangeLog, ChangeLogEndGame);

    static constexpr int NUMBER_OF_FREE_HOVERBOARDS = 3;

    static void Describe(engine::Fields<TutorialButton>& fields);

    // Also opens the popup that counts them.
    static void GiveFreeHoverboards();

    void OnClick();

private:
    void Accept() const;

    ButtonAction buttonAction = ButtonAction::Ok;
    TutorialPopupType tutorialType = TutorialPopupType::_notSet;
};

}  // namespace dashmere
