#pragma once

#include <functional>
#include <map>
#include <optional>
#include <variant>

#include "engine/base/time/DateTime.h"
#include "engine/scene/Component.h"
#include "social/facebook/FacebookError.h"

namespace dashmere {

ENGINE_ENUM(FacebookDefaultAudience, NONE, ONLY_ME, FRIENDS, EVERYONE);
ENGINE_ENUM(FacebookLoginType, NONE, SYSTEM_ACCOUNT, NATIVE_APP, SAFARI, WEB_VIEW, TEST_USER);
ENGINE_ENUM(FacebookLogLevel, VERBOSE = 2, DEBUG, INFO, WARN, ERROR, ASSERT);
ENGINE_ENUM(HttpMethod, GET, POST, DELETE);

// The bridge to the social network. It hands requests to `FacebookNative`, which answers with messages of JSON.
// A completion is called at most once, and never for a request that was refused.
class FacebookSession final : public engine::Component {
public:
    ENGINE_NESTED_ENUM(State, CREATED, CREATED_TOKEN_LOADED, OPENING, OPENED, OPENED_TOKEN_UPDATED, CLOSED_LOGIN_FAILED,
                       CLOSED);

    static constexpr const char* GAMEOBJECT_NAME = "FacebookSession";

    using Parameters = std::map<std::string, std::string>;
    using Result = std::optional<Json>;
    using Error = std::optional<FacebookError>;
    using StatusChangedHandler = std::function<void(State, const Error&)>;
    using DialogCompleteHandler = std::function<void(const Result&, const Error&)>;
    using RequestCompleteHandler = std::function<void(const Result&, const Error&, bool isFromCache)>;

    static void Describe(engine::Fields<FacebookSession>& fields);

    // Takes the place of a closed session. Empty, with an error, while another is not closed or when the device
    // refuses.
    static engine::Ref<FacebookSession> Create(const std::optional<std::string>& permissions,
                                               FacebookDefaultAudience audience, StatusChangedHandler handler);

    // Empty while there is none.
    static engine::Ref<FacebookSession> Instance();
    static bool HasOpenInstance() { return Instance() && IsOpened(Instance()->GetState()); }
    static bool IsOpened(State state) { return state == State::OPENED || state == State::OPENED_TOKEN_UPDATED; }
    static bool IsClosed(State state) { return state == State::CLOSED_LOGIN_FAILED || state == State::CLOSED; }

    static bool IsSupported() { return true; }
    static void SetLoggingLevel(FacebookLogLevel level);
    static std::string GetAndroidKeyHash();
    static void Test();

    // The outcomes of these arrive as changes of state.
    void OpenForRead();
    void Close(bool clearToken);
    void RequestNewReadPermissions(std::string_view permissions);
    void RequestNewPublishPermissions(std::string_view permissions, FacebookDefaultAudience audience);

    void GraphRequest(std::string_view graphPath, const Parameters& parameters, HttpMethod method,
                      RequestCompleteHandler completion);
    void ShowDialog(std::string_view action, const Parameters& parameters, DialogCompleteHandler completion);
    bool CanShowNativeShareDialog() const;
    void ShowNativeShareDialog(const Parameters& parameters, DialogCompleteHandler completion);
    void UploadPhotoRequest(std::string_view png, std::string_view graphPath, std::string_view caption,
                            RequestCompleteHandler completion);
    void UploadPhotoFileRequest(std::string_view path, std::string_view graphPath, std::string_view caption,
                                RequestCompleteHandler completion);

    State GetState() const;
    std::string GetAccessToken() const;
    engine::DateTime GetExpirationDateUTC() const;
    std::vector<std::string> GetPermissions() const;
    FacebookLoginType GetLoginType() const;

private:
    using Completion = std::variant<DialogCompleteHandler, RequestCompleteHandler>;

    void OnStart() override;

    // Gives the cookie under which it is kept; an empty one is not kept.
    int Keep(Completion completion);

    template <class Handler>
    Handler Take(const Json& answer);

    void OnFacebookSessionStateChanged(std::string_view text);
    void OnFacebookSessionDialogComplete(std::string_view text);
    void OnFacebookSessionRequestComplete(std::string_view text);

    int _id = 0;
    StatusChangedHandler _statusChangedHandler;
    std::map<int, Completion> _handlers;
};

}  // namespace dashmere
