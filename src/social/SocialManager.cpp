/*
 * Joins the push registration, the two accounts and the friend list, passes events between them
 * and answers what needs more than one of them. The single instance sits in a slot that OnCreate
 * fills before it connects the handlers and starts the services. A push token, a finished Facebook
 * login and a failed game service login all lead to Invalidate, which registers the player and
 * then consolidates the friends. Changes to friends' statuses only mark them dirty, and a later
 * save, such as the one on pause, writes them.
 */
#include "social/SocialManager.h"

#include "common/analytics/Flurry.h"
#include "platform/Bridge.h"
#include "platform/push/RemoteNotificationControl.h"
#include "profile/PlayerInfo.h"
#include "profile/ports/MissionProgress.h"
#include "social/facebook/FacebookFeed.h"
#include "social/gamecenter/SocialManagerIOS.h"

namespace dashmere {
namespace {

using engine::Form;
using GCState = SocialManagerIOS::GCState;

constexpr int ANY_RELATION = Friend::RELATION_FACEBOOK_MASK | Friend::RELATION_GAMECENTER_MASK;

// The friends who are known through those services, as the server wants them listed.
struct Recipients {
    // Builds two parallel lists, in which the same position means the same friend. A friend
    // without a user id on the game server is left out of both: ids 12, 0 and 15, all known
    // through the mask, give "12;15" and two relations.
    Recipients(const Friends& friends, int relationsMask) {
        for (const FriendPtr& someone : friends) {
            const int relation = someone->relation() & relationsMask;
            if (relation == 0 || someone->userid == 0) continue;
            // Decided once, before either list grows, and used for both. Asked again after userids
            // has grown, it would put a semicolon before the first relation.
            const char* separator = userids.empty() ? "" : ";";
            userids += separator + std::to_string(someone->userid);
            relations += separator + std::to_string(relation);
        }
    }

    std::string userids;
    std::string relations;
};

// The empty record unless they are authenticated.
GameCenter::LocalPlayer AuthenticatedPlayer() {
    const GameCenter::LocalPlayer player = GameCenter::GetLocalPlayer();
    return player.authenticated ? player : GameCenter::LocalPlayer();
}

}  // namespace

void SocialManager::Init() {
    // Instance reads the slot straight after this, so OnCreate must have filled it by the time
    // CreateBridge returns.
    if (!InstanceSlot<SocialManager>()) CreateBridge<SocialManager>("SocialManager");
}

SocialManager& SocialManager::Instance() {
    Init();
    return *InstanceSlot<SocialManager>();
}

void SocialManager::OnCreate() {
    // A second component removes itself before it connects anything, and the first keeps the slot.
    if (InstanceSlot<SocialManager>()) {
        engine::Log::Error("SocialManager: the instance is already set");
        return Destroy();
    }
    InstanceSlot<SocialManager>() = this;
    // Handlers are connected before any service starts, so that no early event is lost. The
    // session must exist before ResumeServices, which looks in it for a stored token.
    Connect();
    _friends.statuses.Load();
    _facebook.CreateFacebookSessionIfNeeded();
    ResumeServices();
}

void SocialManager::Connect() {
    _registration.OnDeviceToken.Add(this, &SocialManager::Invalidate);
    // Passes the reply on to the public event, so that callers need not know the registration.
    _registration.OnReply.Add(this, [this](bool success) { onRegisterUserCompleted(success); });
    _facebook.OnReady.Add(this, &SocialManager::Invalidate);
    _facebook.OnLoggedOut.Add(this, &SocialManager::OnFacebookLoggedOut);
    _gameCenter.OnAuthenticationFailed.Add(this, &SocialManager::OnGameCenterAuthenticationFailed);
    AddFacebookPictureDownloadedHandler(this, &SocialManager::OnFacebookPictureDownloaded);
}

void SocialManager::ResumeServices() {
    // Runs at creation and at each return from the background. With a session already open, the
    // login only reads the profile and friends again; while another login runs, it does nothing.
    if (FacebookAccount::HasFacebookAccessToken()) FacebookLogin();
    _registration.EnablePushIfNeeded();
}

void SocialManager::OnApplicationPause(bool paused) {
    if (paused) {
        // A paused application may be ended without another call, so this may be the last chance
        // to save.
        SaveIfDirty();
    } else {
        ResumeServices();
    }
}

// The push service, or the login, calls again once it has what is missing.
void SocialManager::Invalidate() {
    if (!RemoteNotificationControl::GetDeviceToken()) return;
    // With a token in hand but the login unfinished, registering now would send an empty or
    // outdated Facebook id. OnReady calls again when the profile has been read.
    if (FacebookAccount::HasFacebookAccessToken() && !_facebook.isReady()) return;
    _registration.RegisterIfDue(facebookProfile() ? facebookProfile()->id : "");
    _friends.ConsolidateIfDue();
}

std::string SocialManager::localUserName() const {
    // The Facebook profile's name is the first name alone; messages to friends use fullName
    // instead.
    return facebookProfile() ? facebookProfile()->name : gamecenterProfile() ? gamecenterProfile()->alias : "Me";
}

SocialPicture SocialManager::localUserImage() const {
    return facebookProfile() ? facebookProfile()->image : gamecenterProfile() ? gamecenterProfile()->image : nullptr;
}

std::string SocialManager::GetNameForRelation(const Friend& someone) const {
    // A friend known through both services gets the Facebook name. If the player has no Facebook
    // profile the result is empty, without falling back to the alias.
    if (someone.fbProfile) return facebookProfile() ? facebookProfile()->fullName : "";
    return gamecenterProfile() ? gamecenterProfile()->alias : "";
}

void SocialManager::RecommendAppFacebook() const {
    FacebookFeed::RecommendApp();
}

void SocialManager::BragFacebook(const Friends& friends) const {
    FacebookFeed::Brag(friends);
}

void SocialManager::OnFacebookLoggedOut() {
    // Forgotten first, so that the handlers of OnChanged already see the shorter list.
    _friends.ForgetRelation(Friend::RELATION_FACEBOOK_MASK);
    _friends.OnChanged();
}

void SocialManager::OnFacebookPictureDownloaded(const std::shared_ptr<FacebookProfile>& profile) {
    // Profiles are compared as pointers, which works because the friends share the account's own
    // profile objects.
    if (profile == facebookProfile()) _localUserUpdatedHandler();
    for (const FriendPtr& someone : _friends.all()) {
        if (someone->fbProfile == profile) someone->InvokeUpdatedHandler();
    }
}

void SocialManager::DownloadLargePictureForUser(const FriendPtr& someone, const LargePictureHandler& handler) {
    if (!handler || !someone->fbProfile) return;
    // The closure holds the friend, who may leave the friend list before the picture arrives.
    const auto onPicture = [someone, handler](const auto&, const SocialPicture& picture) { handler(someone, picture); };
    Start(FacebookAccount::DownloadPictureForProfile(someone->fbProfile, SocialPictureSize::Large, onPicture));
}

void SocialManager::SetPausePhotoDownloading(bool isPaused) {
    _facebook.pausePhotoDownloading = isPaused;
    if (SocialManagerIOS::isInstanced()) SocialManagerIOS::Instance().pausePhotoDownloading = isPaused;
}

void SocialManager::ClearGameCenter() {
    _gameCenter.Logout();
    _friends.ForgetRelation(Friend::RELATION_GAMECENTER_MASK);
}

bool SocialManager::gamecenterIsLoggedIn() const {
    // A profile left from earlier does not count while authentication runs again. Without a
    // profile the service is not asked at all.
    return gamecenterProfile() && SocialManagerIOS::Instance().gameCenterState() != GCState::Authenticating;
}

bool SocialManager::gamecenterIsLoggedOut() const {
    // Not the opposite of gamecenterIsLoggedIn: during authentication both are false.
    return SocialManagerIOS::Instance().gameCenterState() == GCState::LoggedOut;
}

void SocialManager::OnGameCenterAuthenticationFailed() {
    // A failure settles the matter too, so whatever is due goes ahead without the game service.
    Invalidate();
    _friends.OnChanged();
}

Friends SocialManager::FriendsJustBeaten() const {
    const PlayerInfo& player = PlayerInfo::Instance();
    Friends beaten = FriendsSortedByScore();
    std::erase_if(beaten, [&](const FriendPtr& someone) {
        // Keeps scores from the old best up to, but not including, the new one. When the best goes
        // from 1000 to 1500, friends with 1000 and 1499 stay, while 999 and 1500 go. Removal keeps
        // the sorted order.
        return someone->score < player.oldHighestScore() || someone->score >= player.highestScore();
    });
    return beaten;
}

void SocialManager::CollectFriendReward(Friend& someone) {
    // Stores the friend's total, not an increment, so a repeated call with the same total changes
    // no number. The profile gets the same total and must stay in step with the status.
    someone.status->gamesCashedIn = someone.games;
    _friends.statuses.MarkDirty();
    PlayerInfo::Instance().SetFriendRunsCashedIn(someone.id(), someone.games);
}

void SocialManager::ResetDuelPokeTime(int friendId) {
    // Resetting means stamping the present moment, not clearing the time. An unknown id does
    // nothing.
    if (const FriendPtr someone = FindFriend(friendId)) Stamp(someone->status->lastDuelPokeTime);
}

void SocialManager::Stamp(engine::DateTime& pokeTime) {
    pokeTime = engine::DateTime::UtcNow();
    _friends.statuses.MarkDirty();
}

// A poke or a cash-in must not land before what the profile earned with it, even while a step holds its save.
void SocialManager::SaveIfDirty() {
    // The closure may run later, so it finds the instance and tests for changes only then, which
    // also takes in changes made during the wait.
    PlayerInfo::Instance().WhenSaved([] {
        SocialManager& social = Instance();
        if (social.dirty()) social.Save();
    });
}

void SocialManager::Poke(Friend& someone, PokeType pokeType) {
    MissionProgress::Instance().PlayerDidThis(MissionTarget::PokeFriend, 1);
    const bool isForDuel = pokeType == PokeType::Duel;
    // Stamped before the request is sent, so a poke counts even if the server is never reached.
    // Duel pokes and plain pokes keep separate times.
    Stamp(isForDuel ? someone.status->lastDuelPokeTime : someone.status->lastPokeTime);
    Flurry::LogEvent(isForDuel ? Flurry::EVENT_SOCIAL_DUELPOKE : Flurry::EVENT_SOCIAL_POKE);
    SendSocialRequest(POKE_URL, {{"friend", std::to_string(someone.userid)}, {"name", GetNameForRelation(someone)}});
}

void SocialManager::BragNotify(int oldScore, const Friends& friends) const {
    const Recipients recipients(friends, ANY_RELATION);
    // Without recipients nothing is sent and no brag is logged.
    if (recipients.userids.empty()) return;
    const Form fields = {
        {"oldscore", std::to_string(oldScore)},
        {"newscore", std::to_string(PlayerInfo::Instance().highestScore())},
        {"useridlist", recipients.userids},
        {"relationlist", recipients.relations},
        {"fbname", facebookProfile() ? facebookProfile()->fullName : ""},
        {"gcname", AuthenticatedPlayer().alias},
    };
    SendSocialRequest(BRAG_URL, fields);
    Flurry::LogEvent(Flurry::EVENT_SOCIAL_BRAG);
}

void SocialManager::AnnounceToFriends(int relationsMask) const {
    const Recipients recipients(_friends.all(), relationsMask);
    if (recipients.userids.empty()) return;
    // Both start blank, and only the identities that the mask names are filled in. An announcement
    // for Facebook alone therefore sends an empty gcname and gcid, and does not reveal the other
    // account to those friends.
    FacebookProfile onNetwork;
    GameCenter::LocalPlayer onService;
    if ((relationsMask & Friend::RELATION_FACEBOOK_MASK) && facebookProfile()) onNetwork = *facebookProfile();
    if (relationsMask & Friend::RELATION_GAMECENTER_MASK) onService = AuthenticatedPlayer();
    const Form fields = {
        {"useridlist", recipients.userids},
        {"relationlist", recipients.relations},
        {"fbname", onNetwork.fullName},
        {"gcname", onService.alias},
        {"fbid", onNetwork.id},
        {"gcid", onService.playerID},
    };
    SendSocialRequest(ANNOUNCE_URL, fields);
}

}  // namespace dashmere
