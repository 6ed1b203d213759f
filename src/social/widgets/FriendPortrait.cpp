/*
 * Follows one source at a time, a friend or, for null, the local user, and draws its picture again
 * on each update.
 */
#include "social/widgets/FriendPortrait.h"

#include "engine/widgets/Picture.h"
#include "social/SocialManager.h"

namespace dashmere {

ENGINE_COMPONENT(FriendPortrait);

void FriendPortrait::Describe(engine::Fields<FriendPortrait>& fields) {
    fields.Required("picture", &FriendPortrait::picture);
    fields.Required("dummyImage", &FriendPortrait::dummyImage);
}

void FriendPortrait::ShowFriend(FriendPtr someone) {
    // Must come before the assignment, because it unsubscribes from the friend still held.
    StopFollowing();
    _friend = std::move(someone);
    if (_friend) {
        _friend->AddUpdatedHandler(this, &FriendPortrait::Refresh);
    } else {
        SocialManager::Instance().AddLocalUserUpdatedHandler(this, &FriendPortrait::Refresh);
    }
    Refresh();
}

void FriendPortrait::StopFollowing() {
    if (_friend) _friend->RemoveUpdatedHandler(this, &FriendPortrait::Refresh);
    // Removed in either case, so nothing has to record which source was followed.
    SocialManager::Instance().RemoveLocalUserUpdatedHandler(this, &FriendPortrait::Refresh);
}

void FriendPortrait::Refresh() {
    picture->texture = _friend ? _friend->image() : SocialManager::Instance().localUserImage();
    dummyImage->SetActive(!picture->texture);
}

}  // namespace dashmere
