#pragma once

#include "engine/base/Enum.h"
#include "engine/scene/Component.h"
#include "social/friends/Friend.h"

namespace engine {
class Label;
class Picture;
}  // namespace engine

namespace dashmere {

// The words of a new best score: the score, then the friends that it has passed, and a button to tell them.
class BragCelebrationHandler final : public engine::Component {
public:
    ENGINE_NESTED_ENUM(State, NotCalculated, BeatenOnlySelf, BeatenFriendsOnlyGcOnline, BeatenFriendsOnlineAll);

    static void Describe(engine::Fields<BragCelebrationHandler>& fields);

    State state() const { return _socialState; }

    void BragBtnClicked();
    void LoginToFacebookBtnClicked();

private:
    void OnCreate() override;

    State CalculateState() const;
    engine::Routine Display();
    void FetchPicture();
    void ShowBeatenFriends();

    engine::Ref<engine::Label> _highScoreLabel;
    engine::Ref<engine::Object> _friendPicture;
    engine::Ref<engine::Picture> _friendPictureTexture;
    engine::Ref<engine::Label> _firstBeatenFriendLabel;
    engine::Ref<engine::Label> _beatenFriendsLeftLabel;
    engine::Ref<engine::Object> _noFriendsStateGo;
    engine::Ref<engine::Object> _gcFriendsStateGo;
    engine::Ref<engine::Object> _allFriendsStateGo;

    // The best first.
    Friends _surpassedFriends;
    State _socialState = State::NotCalculated;
};

}  // namespace dashmere
