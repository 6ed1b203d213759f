/*
 * Runs a login as a chain: RunLogin opens a session if none is open and asks for the player's
 * profile, that reply asks for the friends, and the friends' reply ends the login. A login is
 * known by the value of _loginsEnded at its start. Each ending goes through
 * HandleLoggingIntoFacebookComplete, which raises that count, so late replies and waits can tell
 * that their login is over. Session status changes set the state that RunLogin waits for. Pictures
 * come through separate routines that the login does not wait for.
 */
#include "social/account/FacebookAccount.h"

#include "common/analytics/Flurry.h"
#include "common/device/DeviceUtility.h"
#include "engine/base/time/Time.h"
#include "engine/device/Config.h"
#include "engine/net/Http.h"
#include "engine/render/materials/Texture.h"
#include "profile/text/Strings.h"
#include "social/friends/FriendCountReport.h"

namespace dashmere {
namespace {

using namespace engine;
using SessionState = FacebookSession::State;

const engine::Setting GRAPH_URL("social.graphUrl");

// A longer frame was a load, or time in the background.
constexpr float LONGEST_COUNTED_FRAME = 0.5f;

// What stands in for a picture that could not be fetched.
constexpr int PLACEHOLDER_SIZE = 8;

// A missing field overwrites the old name with an empty one.
void ReadNames(const Json& user, FacebookProfile& profile) {
    profile.name = user.Text("first_name").value_or("");
    profile.fullName = user.Text("name").value_or("");
}

}  // namespace

bool FacebookAccount::HasFacebookAccessToken() {
    const Ref<FacebookSession> session = FacebookSession::Instance();
    // A session that has loaded a stored token counts although it is not open yet, which lets a
    // returning player's login resume.
    return FacebookSession::HasOpenInstance() || (session && session->GetState() == SessionState::CREATED_TOKEN_LOADED);
}

bool FacebookAccount::IsOAuthException(const std::optional<FacebookError>& error) {
    using Category = FacebookError::Category;
    return error && (error->category == Category::AUTHENTICATION_REOPEN_SESSION ||
                     error->category == Category::PERMISSION || error->errorType == "OAuthException");
}

Ref<FacebookSession> FacebookAccount::CreateFacebookSessionIfNeeded() {
    Ref<FacebookSession> session = FacebookSession::Instance();
    // A closed session is replaced rather than reused, and the new one reports its changes to this
    // object.
    if (session && !FacebookSession::IsClosed(session->GetState())) return session;
    return FacebookSession::Create(std::nullopt, FacebookDefaultAudience::FRIENDS,
                                   std::bind_front(&FacebookAccount::OnFacebookSessionStatusChanged, this));
}

void FacebookAccount::SetState(FacebookState state) {
    // The new state is stored before the event, so handlers read it, and setting the same state
    // again raises nothing.
    if (std::exchange(_fbState, state) != state) OnStateChanged();
}

void FacebookAccount::OnFacebookSessionStatusChanged(SessionState state, const std::optional<FacebookError>& error) {
    // Read before SetState overwrites it. Only a login in progress is logged or may show the
    // popup, not a session that changes by itself.
    const bool isLoggingIn = _fbState == FacebookState::LoggingIn;
    if (state == SessionState::OPENING) return;
    if (FacebookSession::IsOpened(state)) {
        if (isLoggingIn) Flurry::LogFacebookLogin();
        SetState(FacebookState::LoggedIn);
    } else if (state == SessionState::CLOSED_LOGIN_FAILED) {
        if (isLoggingIn && error && error->shouldNotifyUser && !error->userActionMessage.empty()) {
            DeviceUtility::showNativePopup(Strings::Get(StringID::FACEBOOK), error->userActionMessage,
                                           Strings::Get(StringID::OK));
        }
        SetState(FacebookState::Error);
    } else {
        SetState(error ? FacebookState::Error : FacebookState::None);
    }
}

bool FacebookAccount::Login(SocialCompletion completion) {
    // Tests and sets the flag in one step. A refused caller's completion is neither kept nor
    // called.
    if (std::exchange(isRunningFacebookLogin, true)) {
        Log::Warning("SocialManager.FacebookLogin called, but we are already logging in");
        return false;
    }
    // Holds back SocialManager::Invalidate until this login has read the profile and tried the
    // friends.
    _fbReady = false;
    _loginCompletion = std::move(completion);
    _host.Start(RunLogin(_loginsEnded));
    return true;
}

void FacebookAccount::HandleLoggingIntoFacebookComplete(bool success) {
    // The flag is cleared and the count raised before the completion runs, so the completion may
    // start another login. It is taken out of the member first, so it runs once and cannot wipe
    // out the completion of that new login.
    isRunningFacebookLogin = false;
    ++_loginsEnded;
    if (const SocialCompletion completion = std::exchange(_loginCompletion, nullptr)) completion(success);
}

Routine FacebookAccount::RunLogin(int login) {
    const Ref<FacebookSession> session = CreateFacebookSessionIfNeeded();
    if (!session) co_return HandleLoggingIntoFacebookComplete(false);

    // A login that began at 3 is over once the count is 4, and stays over while a later login,
    // begun at 4, is running.
    const std::function<bool()> hasEnded = [this, login] { return _loginsEnded != login; };
    if (!FacebookSession::HasOpenInstance()) {
        SetState(FacebookState::LoggingIn);
        session->OpenForRead();
        const std::function<bool()> isAnswered = [this] {
            return _fbState == FacebookState::LoggedIn || _fbState == FacebookState::Error;
        };
        co_await WaitWithinBudget(isAnswered, "SocialManager WARNING: Facebook login timed out");
        // A timeout has already ended the login and called its completion, so asking for the
        // profile now would be work for a login that is over.
        if (hasEnded()) co_return;
        if (_fbState == FacebookState::Error) co_return HandleLoggingIntoFacebookComplete(false);
    }
    Ask("me", {{"fields", "id,name,first_name"}}, &FacebookAccount::OnProfileReply);
    // This wait has a full budget of its own. The replies end the login by raising the count;
    // otherwise the timeout does.
    co_await WaitWithinBudget(hasEnded,
                              "SocialManager WARNING: Facebook requests to get me and friends info timed out");
}

// Ends the login when the time runs out.
Routine FacebookAccount::WaitWithinBudget(std::function<bool()> isOver, const char* timeOutWarning) {
    // The budget shrinks only by short frames with the application in focus. A frame of 0.02
    // seconds is taken off, while a load of 3 seconds, or time spent in a login dialog that takes
    // the focus, costs nothing.
    for (double budget = FACEBOOK_LOGIN_TIMEOUT; budget > 0;) {
        const double lastStep = Time::RealNow();
        co_await NextFrame();
        // Tested before the budget, so an answer that comes in the last frame still counts.
        if (isOver()) co_return;
        const double frame = Time::RealNow() - lastStep;
        if (appHasFocus && frame < LONGEST_COUNTED_FRAME) budget -= frame;
    }
    SetState(FacebookState::Error);
    HandleLoggingIntoFacebookComplete(false);
    Log::Warning(timeOutWarning);
}

// A reply that refuses the player's token logs them out, and counts as one without a result.
void FacebookAccount::Ask(const char* graphPath, const FacebookSession::Parameters& parameters, Reply reply) {
    // The count is captured when the request is made. A reply that arrives after its login timed
    // out is dropped, and cannot disturb a newer login.
    const auto onComplete = [this, reply, login = _loginsEnded](const auto& result, const auto& error, bool) {
        if (_loginsEnded != login) return;
        const bool isRefused = IsOAuthException(error);
        // Logs out before the reply is handled. The handler then gets no result, as it does when
        // the session has closed meanwhile, and follows its path for a failure.
        if (isRefused) Logout();
        (this->*reply)(isRefused || !FacebookSession::HasOpenInstance() ? std::nullopt : result, error);
    };
    FacebookSession::Instance()->GraphRequest(graphPath, parameters, HttpMethod::GET, onComplete);
}

void FacebookAccount::OnProfileReply(const std::optional<Json>& result, const std::optional<FacebookError>& error) {
    if (result) {
        // A new object rather than a change to the old one, so holders of the previous profile
        // keep what they had. Its picture starts out missing and is fetched below.
        _fbProfile = std::make_shared<FacebookProfile>();
        _fbProfile->id = result->Text("id").value_or("");
        ReadNames(*result, *_fbProfile);
    }
    // The missing result is tested first, because _fbProfile may then be null. A profile without
    // an id is of no use and fails the login as well.
    if (!result || _fbProfile->id.empty()) {
        Log::Error("FacebookLogin: Error getting user info, error: {}", error ? error->ToString() : "");
        return HandleLoggingIntoFacebookComplete(false);
    }
    _host.Start(DownloadFacebookPicture(_fbProfile));
    Ask("me/friends", {{"fields", "id,name,first_name,installed"}, {"limit", "5000"}},
        &FacebookAccount::OnFriendsReply);
}

void FacebookAccount::OnFriendsReply(const std::optional<Json>& result, const std::optional<FacebookError>&) {
    const auto entries = result ? result->List("data") : std::nullopt;
    if (entries) {
        _fbProfiles = ReadFriends(*entries);
        // Two counts are reported: all the friends that came, and those kept by ReadFriends.
        ReportFriendCounts(Flurry::EVENT_SOCIAL_FACEBOOK_FRIENDS_RETRIEVED,
                           Flurry::EVENT_ARGKEYS_SOCIAL_FRIENDS_RETRIEVED, {entries->size(), _fbProfiles->size()});
    } else {
        if (result) Log::Error("FacebookLogin: Error: Could not retreive friends");
        _fbProfiles.reset();
    }
    // Set even when the friends could not be read, since the player's own profile is enough to
    // register with. It must precede OnReady, whose handler turns back while the account is not
    // ready.
    _fbReady = true;
    _host.Guarded([this] { OnReady(); });
    HandleLoggingIntoFacebookComplete(entries.has_value());
    // Tested again because a handler or the completion may have logged out meanwhile, which clears
    // the profiles.
    if (_fbProfiles) _host.Start(DownloadFacebookPictures(*_fbProfiles));
}

// Those who were there at the last login keep their profiles, and so their pictures.
FacebookProfiles FacebookAccount::ReadFriends(const std::vector<Json>& entries) const {
    FacebookProfiles profiles;
    for (const Json& entry : entries) {
        if (!entry.Has("id")) Log::Error("FacebookLogin: Unexpected format of FaceBook Friend");
        const std::optional<std::string> id = entry.Text("id");
        // Entries without "installed" are friends who do not have the application. They are
        // skipped, as are entries without an id.
        if (!id || !entry.Has("installed")) continue;
        // Reusing the object, not just its picture, keeps pointers held elsewhere valid for
        // comparison. The names are refreshed in place, and whoever is missing from the new reply
        // drops out.
        std::shared_ptr<FacebookProfile> profile = _fbProfiles ? _fbProfiles->ValueOr(*id, nullptr) : nullptr;
        if (!profile) profile = std::make_shared<FacebookProfile>(FacebookProfile{.id = *id});
        ReadNames(entry, *profile);
        profiles[*id] = profile;
    }
    return profiles;
}

void FacebookAccount::Logout() {
    if (const Ref<FacebookSession> session = FacebookSession::Instance()) session->Close(true);
    _fbProfiles.reset();
    _fbProfile = nullptr;
    // Makes a running batch of picture downloads stop at its next check.
    ++_downloadFacebookPicturesContext;
    // Raised last, so that handlers find the profiles already gone.
    OnLoggedOut();
}

// Holds the profile through the transfer, even if the account drops it. The handler is called with
// an empty picture when decoding fails, but not at all for a null profile.
Routine FacebookAccount::DownloadPictureForProfile(std::shared_ptr<FacebookProfile> profile, SocialPictureSize size,
                                                   PictureHandler handler) {
    if (!profile) co_return Log::Error("facebook profile was null in DownloadFacebookPictures!");
    const char* query = size == SocialPictureSize::Large ? "/picture?width=300&height=300" : "/picture?type=square";
    const auto transfer = Http::Get(Config::Text(GRAPH_URL) + PercentEncode(profile->id) + query);
    co_await Finished(transfer);

    const SocialPicture picture = Texture::Decode(transfer->text());
    if (picture) picture->sampling.hasMipmaps = true;
    handler(profile, picture);
}

Routine FacebookAccount::DownloadFacebookPicture(std::shared_ptr<FacebookProfile> profile) {
    return DownloadPictureForProfile(std::move(profile), SocialPictureSize::Normal,
                                     std::bind_front(&FacebookAccount::OnDownloadedFacebookPicture, this));
}

// One at a time, and none during a run, so that they do not compete with the game.
Routine FacebookAccount::DownloadFacebookPictures(FacebookProfiles profiles) {
    // Starting a new batch or logging out changes the number, which ends the older batch. The
    // profiles are a copy, so clearing the account's own does not upset the loop.
    const int context = ++_downloadFacebookPicturesContext;
    for (const auto& entry : profiles) {
        while (pausePhotoDownloading) co_await NextFrame();
        // Checked after the pause, during which the player may have logged out.
        if (context != _downloadFacebookPicturesContext) co_return;
        if (!entry.second->image) co_await DownloadFacebookPicture(entry.second);
    }
}

void FacebookAccount::OnDownloadedFacebookPicture(const std::shared_ptr<FacebookProfile>& profile,
                                                  const SocialPicture& picture) {
    // Only 8 by 8 is taken for the placeholder; 8 by 50 would be kept. The profile stays without a
    // picture, so the next login tries again.
    if (!picture || (picture->width() == PLACEHOLDER_SIZE && picture->height() == PLACEHOLDER_SIZE)) return;
    profile->image = picture;
    OnPictureDownloaded(profile);
}

}  // namespace dashmere
