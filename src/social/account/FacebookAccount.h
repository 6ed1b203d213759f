#pragma once

#include "social/SocialRequests.h"
#include "social/facebook/FacebookSession.h"
#include "social/friends/SocialProfiles.h"

namespace dashmere {

// The player's login to the social network: who they are, which of their friends have the game, and the pictures.
class FacebookAccount {
public:
    enum class FacebookState { None, Error, LoggingIn, LoggedIn };

    // For the session to open, and once more for the two replies. Only frames in which the game really runs count.
    static constexpr float FACEBOOK_LOGIN_TIMEOUT = 10;

    using PictureHandler = std::function<void(const std::shared_ptr<FacebookProfile>&, const SocialPicture&)>;

    // Its routines run on `host`.
    explicit FacebookAccount(engine::Component& host) : _host(host) {}

    static bool HasFacebookAccessToken();
    static bool IsOAuthException(const std::optional<FacebookError>& error);

    // The handler is called after a failure too, with no picture.
    static engine::Routine DownloadPictureForProfile(std::shared_ptr<FacebookProfile> profile, SocialPictureSize size,
                                                     PictureHandler handler);

    engine::Ref<FacebookSession> CreateFacebookSessionIfNeeded();
    bool Login(SocialCompletion completion);
    void Logout();

    FacebookState state() const { return _fbState; }

    // The latest login has read the friends, or failed to.
    bool isReady() const { return _fbReady; }
    const std::shared_ptr<FacebookProfile>& profile() const { return _fbProfile; }
    const std::optional<FacebookProfiles>& friends() const { return _fbProfiles; }

    bool appHasFocus = true;
    bool pausePhotoDownloading = false;

    engine::Event<> OnStateChanged;
    engine::Event<> OnReady;
    engine::Event<> OnLoggedOut;
    engine::Event<const std::shared_ptr<FacebookProfile>&> OnPictureDownloaded;

private:
    using Reply = void (FacebookAccount::*)(const std::optional<Json>&, const std::optional<FacebookError>&);

    void SetState(FacebookState state);
    void OnFacebookSessionStatusChanged(FacebookSession::State state, const std::optional<FacebookError>& error);

    engine::Routine RunLogin(int login);
    engine::Routine WaitWithinBudget(std::function<bool()> isOver, const char* timeOutWarning);
    void Ask(const char* graphPath, const FacebookSession::Parameters& parameters, Reply reply);
    void OnProfileReply(const std::optional<Json>& result, const std::optional<FacebookError>& error);
    void OnFriendsReply(const std::optional<Json>& result, const std::optional<FacebookError>& error);
    FacebookProfiles ReadFriends(const std::vector<Json>& entries) const;
    void HandleLoggingIntoFacebookComplete(bool success);

    engine::Routine DownloadFacebookPictures(FacebookProfiles profiles);
    engine::Routine DownloadFacebookPicture(std::shared_ptr<FacebookProfile> profile);
    void OnDownloadedFacebookPicture(const std::shared_ptr<FacebookProfile>& profile, const SocialPicture& picture);

    engine::Component& _host;
    FacebookState _fbState = FacebookState::None;
    bool _fbReady = false;
    bool isRunningFacebookLogin = false;

    // It tells the running login from those whose replies come too late.
    int _loginsEnded = 0;
    SocialCompletion _loginCompletion;
    std::shared_ptr<FacebookProfile> _fbProfile;
    std::optional<FacebookProfiles> _fbProfiles;
    int _downloadFacebookPicturesContext = 0;
};

}  // namespace dashmere
