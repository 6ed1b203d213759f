/*
 * Connects a `LocalServer` to the scripted network through a responder function, which `Start`
 * sets and `Stop` clears. Requests pass through `Answer`, where the chosen fault either holds them
 * back before the server sees them or spoils the finished reply.
 */
#include "server/InProcessServer.h"

#include "engine/base/Services.h"
#include "engine/base/text/Text.h"
#include "engine/base/time/Time.h"
#include "engine/device/Config.h"
#include "engine/net/ScriptedHttp.h"

namespace dashmere::server {
namespace {

constexpr double SLOW_SECONDS = 2;

// A result keeps its closing marker, so that the game reads what is left of it.
std::string FirstHalfOf(const std::string& reply) {
    constexpr const char* CLOSING_MARKER = "</result>";
    // A marked reply of 100 characters keeps its first 50 and gets the marker again.
    return reply.substr(0, reply.size() / 2) + (reply.ends_with(CLOSING_MARKER) ? CLOSING_MARKER : "");
}

}  // namespace

InProcessServer& InProcessServer::Attach(engine::ScriptedHttp& network, LocalServer::Options options) {
    InProcessServer& attached = engine::ProvideNew<InProcessServer>(std::move(options));
    // The network must be set before `Start`, which uses the pointer.
    attached._network = &network;
    attached.Start();
    engine::Config::Set("server.url", ADDRESS);
    return attached;
}

void InProcessServer::Start() {
    // The function holds `this`, so the server has to outlive it or be stopped first.
    _network->responder = [this](const engine::HttpRequest& request) { return Answer(request); };
}

void InProcessServer::Stop() {
    _network->responder = nullptr;
}

std::optional<engine::HttpResponse> InProcessServer::Answer(const engine::HttpRequest& request) {
    // This returns before `Handle`, so a request held back here changes nothing on the server. The
    // faults below act after it, when the request has already taken effect.
    if (fault == Fault::Silent || (fault == Fault::Slow && IsStillWorking())) return std::nullopt;
    engine::HttpResponse response = server.Handle(request);
    if (fault == Fault::Malformed) response.body = FirstHalfOf(response.body);
    if (fault == Fault::WronglySigned) response.body = engine::ReplaceAll(response.body, "[checksum]", "[checksum]0");
    return response;
}

bool InProcessServer::IsStillWorking() {
    // The first call at second 10 sets the end to 12. Calls before then report work; the first one
    // from 12 on clears the end and lets its request through, and the next call starts a new wait.
    if (!_workingUntil) _workingUntil = engine::Time::RealNow() + SLOW_SECONDS;
    if (engine::Time::RealNow() >= *_workingUntil) _workingUntil.reset();
    return _workingUntil.has_value();
}

}  // namespace dashmere::server
