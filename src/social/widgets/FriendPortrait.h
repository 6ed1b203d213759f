#pragma once

#include "engine/scene/Component.h"
#include "social/friends/Friend.h"

namespace engine {
class Picture;
}

namespace dashmere {

// Somebody's picture, as soon as it has arrived. Until then a stand-in shows.
class FriendPortrait final : public engine::Component {
public:
    static void Describe(engine::Fields<FriendPortrait>& fields);

    void ShowFriend(FriendPtr someone);
    void ShowLocalUser() { ShowFriend(nullptr); }

private:
    void StopFollowing();
    void Refresh();

    engine::Ref<engine::Picture> picture;
    engine::Ref<engine::Object> dummyImage;
    FriendPtr _friend;
};

}  // namespace dashmere
