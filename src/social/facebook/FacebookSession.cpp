/*
 * Carries the game's requests to FacebookNative and brings the answers back to the callers. Create
 * comes first and puts the one current session in the instance slot. A request stores its
 * completion with Keep and sends the resulting cookie along; the answer brings the cookie back,
 * and Take removes the completion so that it can be called. Changes of state go instead to the one
 * handler given to Create.
 */
#include "social/facebook/FacebookSession.h"

#include "engine/base/Log.h"
#include "platform/Bridge.h"
#include "social/facebook/FacebookNative.h"

namespace dashmere {
namespace {

using engine::Log;
using engine::NameOf;

// What outlasts a session.
struct Shared {
    // Sessions and completions draw their numbers from this one counter, so no two share a number.
    // Because it outlasts the session, a late answer to an earlier session cannot match a
    // completion kept by a newer one.
    int nextId = 1;
    FacebookLogLevel loggingLevel = FacebookLogLevel::WARN;
};

// The cookie of an answer that nobody waits for. Ids begin at 1.
constexpr int NO_COMPLETION = 0;

int TakeId() {
    return engine::Service<Shared>().nextId++;
}

FacebookNative& Native() {
    return FacebookNative::Instance();
}

// The operations that use this return nothing, so the log line is the only sign of a refusal.
void LogIfRefused(std::string_view operation, bool isAccepted) {
    if (!isAccepted) Log::Error("FacebookSession.{}: Error", operation);
}

void LogInvalid(std::string_view message, std::string_view fault) {
    Log::Error("FacebookSession.{}: Invalid json: {}", message, fault);
}

// Nothing, with an error in the log, unless it is JSON with a cookie.
std::optional<Json> ReadAnswer(std::string_view message, std::string_view text) {
    // Text that does not parse ends here as a line in the log, and the message is dropped.
    try {
        const Json answer = Json::Parse(text);
        if (answer.Int("cookie")) return answer;
        LogInvalid(message, "it has no cookie");
    } catch (const std::invalid_argument& failure) {
        LogInvalid(message, failure.what());
    }
    return std::nullopt;
}

// Only an object under "error" makes an error. Even an empty object counts as one, with each field
// at its fallback.
FacebookSession::Error ErrorOf(const Json& answer) {
    const std::optional<Json> error = answer.Object("error");
    return error ? FacebookSession::Error(*error) : std::nullopt;
}

}  // namespace

void FacebookSession::Describe(engine::Fields<FacebookSession>& fields) {
    // These names must match the ones that FacebookNative posts, or its answers find no method.
    fields.Message("OnFacebookSessionStateChanged", &FacebookSession::OnFacebookSessionStateChanged);
    fields.Message("OnFacebookSessionDialogComplete", &FacebookSession::OnFacebookSessionDialogComplete);
    fields.Message("OnFacebookSessionRequestComplete", &FacebookSession::OnFacebookSessionRequestComplete);
}

engine::Ref<FacebookSession> FacebookSession::Instance() {
    return InstanceSlot<FacebookSession>();
}

engine::Ref<FacebookSession> FacebookSession::Create(const std::optional<std::string>& permissions,
                                                     FacebookDefaultAudience audience, StatusChangedHandler handler) {
    if (const auto previous = Instance()) {
        // Only a closed session may be replaced. Completions still waiting in it are given up:
        // their cookies are unknown to the new session, so late answers to them are dropped.
        if (!IsClosed(previous->GetState())) {
            Log::Error("FacebookSession.Init: We already have a FacebookSession which is not closed. Call ignored.");
            return nullptr;
        }

        // Answers find the session by its name, so there must be only one.
        previous->object().Destroy();
        // Cleared at once, so that Instance does not lead to the destroyed session if the device
        // refuses the new one.
        InstanceSlot<FacebookSession>() = nullptr;
    }
    const auto session = CreateBridge<FacebookSession>(GAMEOBJECT_NAME);
    // Handler and id are set before Init, which hands the id to the device as the cookie for state
    // messages.
    session->_statusChangedHandler = std::move(handler);
    session->_id = TakeId();
    // A level chosen before there was a session, or during an earlier one, is passed on again for
    // this one.
    Native().SetLoggingLevel(NameOf(engine::Service<Shared>().loggingLevel));
    // The slot is filled only after the device has accepted, so a refused session never becomes
    // the instance.
    if (Native().Init(session->_id, permissions, NameOf(audience))) return InstanceSlot<FacebookSession>() = session;

    Log::Error("FacebookSession.Create: Failed!");
    session->object().Destroy();
    return nullptr;
}

// Relies on Create having filled the slot before the component starts. A session that came about
// in another way is not in the slot, and removes itself.
void FacebookSession::OnStart() {
    if (Instance().get() == this) return;
    Log::Error(
        "FacebookSession object in scene that is not the same as the _instance. Probably leaked from editor. "
        "Fix the scene please!");
    object().Destroy();
}

void FacebookSession::SetLoggingLevel(FacebookLogLevel level) {
    engine::Service<Shared>().loggingLevel = level;
    Native().SetLoggingLevel(NameOf(level));
}

std::string FacebookSession::GetAndroidKeyHash() {
    return Native().GetAndroidKeyHash();
}

void FacebookSession::Test() {
    LogIfRefused("Test", Native().Test());
}

void FacebookSession::OpenForRead() {
    LogIfRefused("OpenForRead", Native().OpenForRead());
}

void FacebookSession::Close(bool clearToken) {
    Native().Close(clearToken);
}

void FacebookSession::RequestNewReadPermissions(std::string_view permissions) {
    LogIfRefused("RequestNewReadPermissions", Native().RequestNewReadPermissions(permissions));
}

void FacebookSession::RequestNewPublishPermissions(std::string_view permissions, FacebookDefaultAudience audience) {
    LogIfRefused("RequestNewPublishPermissions", Native().RequestNewPublishPermissions(permissions, NameOf(audience)));
}

void FacebookSession::GraphRequest(std::string_view graphPath, const Parameters& parameters, HttpMethod method,
                                   RequestCompleteHandler completion) {
    // Kept before the request goes out, since the device needs the cookie to answer with.
    const int cookie = Keep(std::move(completion));
    LogIfRefused("GraphRequest", Native().GraphRequest(graphPath, Json::Write(parameters), NameOf(method), cookie));
}

void FacebookSession::ShowDialog(std::string_view action, const Parameters& parameters,
                                 DialogCompleteHandler completion) {
    LogIfRefused("ShowDialog", Native().ShowDialog(action, Json::Write(parameters), Keep(std::move(completion))));
}

bool FacebookSession::CanShowNativeShareDialog() const {
    return Native().CanShowNativeShareDialog();
}

void FacebookSession::ShowNativeShareDialog(const Parameters& parameters, DialogCompleteHandler completion) {
    const int cookie = Keep(std::move(completion));
    LogIfRefused("ShowNativeShareDialog", Native().ShowNativeShareDialog(Json::Write(parameters), cookie));
}

void FacebookSession::UploadPhotoRequest(std::string_view png, std::string_view graphPath, std::string_view caption,
                                         RequestCompleteHandler completion) {
    LogIfRefused("UploadPhotoRequest", Native().UploadPhoto(png, graphPath, caption, Keep(std::move(completion))));
}

void FacebookSession::UploadPhotoFileRequest(std::string_view path, std::string_view graphPath,
                                             std::string_view caption, RequestCompleteHandler completion) {
    LogIfRefused("UploadPhotoRequest", Native().UploadPhotoFile(path, graphPath, caption, Keep(std::move(completion))));
}

// A state name that the enumeration lacks counts as CLOSED, so it does not stop Create from
// replacing the session.
FacebookSession::State FacebookSession::GetState() const {
    return engine::EnumByName<State>(Native().GetState()).value_or(State::CLOSED);
}

std::string FacebookSession::GetAccessToken() const {
    return Native().GetAccessToken();
}

engine::DateTime FacebookSession::GetExpirationDateUTC() const {
    return engine::DateTime::FromUnixSeconds(Native().GetExpirationUnixSeconds());
}

std::vector<std::string> FacebookSession::GetPermissions() const {
    return Native().GetPermissions();
}

FacebookLoginType FacebookSession::GetLoginType() const {
    return engine::EnumByName<FacebookLoginType>(Native().GetLoginType()).value_or(FacebookLoginType::NONE);
}

// Asks whichever of the two function types is held whether it is empty. An empty one gets 0, under
// which nothing is ever stored, so its answer is dropped quietly. Otherwise, if the session took
// number 1, the first completion is kept under 2.
int FacebookSession::Keep(Completion completion) {
    const bool isGiven = std::visit([](const auto& handler) { return static_cast<bool>(handler); }, completion);
    if (!isGiven) return NO_COMPLETION;
    const int cookie = TakeId();
    _handlers[cookie] = std::move(completion);
    return cookie;
}

// Empty for an unknown cookie, and for one of the other kind.
template <class Handler>
Handler FacebookSession::Take(const Json& answer) {
    // Needs an answer that has passed ReadAnswer, since the cookie is read unchecked. The entry
    // leaves the map before its handler runs, so a repeated answer finds nothing, and the handler
    // may start new requests of its own. An entry of the other kind is removed as well, though not
    // called.
    const auto kept = _handlers.extract(*answer.Int("cookie"));
    const Handler* handler = kept ? std::get_if<Handler>(&kept.mapped()) : nullptr;
    return handler ? *handler : nullptr;
}

void FacebookSession::OnFacebookSessionStateChanged(std::string_view text) {
    constexpr const char* MESSAGE = "OnFacebookSessionStateChanged";
    // Without a handler the text is not even parsed.
    const auto answer = _statusChangedHandler ? ReadAnswer(MESSAGE, text) : std::nullopt;
    if (!answer) return;
    if (answer->Int("cookie") != _id) {
        _statusChangedHandler(State::CREATED, std::nullopt);
    } else if (const auto state = engine::EnumByName<State>(answer->Text("state").value_or(""))) {
        _statusChangedHandler(*state, ErrorOf(*answer));
    } else {
        LogInvalid(MESSAGE, "it has no state");
    }
}

void FacebookSession::OnFacebookSessionDialogComplete(std::string_view text) {
    const auto answer = ReadAnswer("OnFacebookSessionDialogComplete", text);
    if (!answer) return;
    // The result and the error are each optional, so a handler must test them before use.
    if (const auto handler = Take<DialogCompleteHandler>(*answer)) handler(answer->Object("result"), ErrorOf(*answer));
}

void FacebookSession::OnFacebookSessionRequestComplete(std::string_view text) {
    const auto answer = ReadAnswer("OnFacebookSessionGraphRequestComplete", text);
    if (!answer) return;
    if (const auto handler = Take<RequestCompleteHandler>(*answer)) {
        // An answer that does not mention the cache counts as fresh. Those sent by
        // FacebookNative::CompleteRequest are of this kind, as they hold only a cookie, a result
        // and an error.
        handler(answer->Object("result"), ErrorOf(*answer), answer->Bool("isfromcache").value_or(false));
    }
}

}  // namespace dashmere
