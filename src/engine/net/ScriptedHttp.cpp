/*
 * Plays the network from memory: `Begin` logs a request and queues it with a deadline, and `Poll`
 * puts the queued ones to `responder` until their transfers are done.
 */
#include "engine/net/ScriptedHttp.h"

#include "engine/base/time/Time.h"

namespace engine {

void ScriptedHttp::AlwaysAnswer(std::string body, int status) {
    responder = [response = HttpResponse{std::move(body), status}](const HttpRequest&) { return response; };
}

void ScriptedHttp::NeverAnswer() {
    responder = [](const HttpRequest&) { return std::nullopt; };
}

void ScriptedHttp::Begin(HttpRequest request, std::shared_ptr<Transfer> transfer) {
    // A copy, because the request itself is moved into the queue below.
    requests.push_back(request);
    const double deadline = Time::RealNow() + request.timeoutSeconds;
    _waiting.push_back({std::move(request), std::move(transfer), deadline});
}

void ScriptedHttp::Poll() {
    for (const Waiting& waiting : _waiting) Answer(waiting);
    std::erase_if(_waiting, [](const Waiting& waiting) { return waiting.transfer->isDone(); });
}

void ScriptedHttp::Answer(const Waiting& waiting) const {
    Transfer& transfer = *waiting.transfer;
    if (!responder) return transfer.Fail("Could not connect");
    // Comes before the responder is asked, so a reply that is ready only at the deadline is too
    // late.
    if (Time::RealNow() >= waiting.deadline) return transfer.Fail("Timed out");

    std::optional<HttpResponse> response = responder(waiting.request);
    // The transfer stays unfinished, so `Poll` keeps it and asks again next time.
    if (!response) return;
    if (response->body.size() > waiting.request.largestReply) return transfer.Fail("The reply is too large");
    transfer.Complete(std::move(*response));
}

}  // namespace engine
