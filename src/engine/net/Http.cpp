/*
 * Hands requests to whichever back end `Instance` finds and gives the caller a shared `Transfer`
 * to watch. `Get` and `Post` go through `Send`, which hooks the back end's `Poll` to the Input
 * phase before it calls `Begin`. The back end ends the transfer through `Complete` or `Fail`, and
 * `Finished` waits for that frame by frame.
 */
#include "engine/net/Http.h"

#include "engine/net/CurlHttp.h"
#include "engine/scene/Application.h"

namespace engine {
namespace {

constexpr int FIRST_FAILURE_STATUS = 400;

}  // namespace

void Transfer::Complete(HttpResponse response) {
    // A 404 ends with the error "HTTP status 404"; its body is dropped and `text` stays empty.
    if (response.status >= FIRST_FAILURE_STATUS) return Fail("HTTP status " + std::to_string(response.status));
    _text = std::move(response.body);
    _isDone = true;
}

void Transfer::Fail(std::string error) {
    _error = std::move(error);
    _isDone = true;
}

Routine Finished(std::shared_ptr<const Transfer> transfer) {
    while (!transfer->isDone()) co_await NextFrame();
}

Http& Http::Instance() {
    if (Http* provided = FindService<Http>()) return *provided;
    return ProvideNew<Http, CurlHttp>();
}

std::shared_ptr<const Transfer> Http::Get(std::string url) {
    return Send({.url = std::move(url)});
}

std::shared_ptr<const Transfer> Http::Post(std::string url, const Form& form) {
    return Send({.url = std::move(url), .body = EncodeForm(form)});
}

std::shared_ptr<const Transfer> Http::Send(HttpRequest request) {
    Http& http = Instance();
    Event<>& frameStart = Application::Current().On(FramePhase::Input);
    // Without this, a second request would have the same back end polled twice a frame.
    frameStart.RemoveAll(&http);
    frameStart.Add(&http, &Http::Poll);

    auto transfer = std::make_shared<Transfer>();
    http.Begin(std::move(request), transfer);
    return transfer;
}

}  // namespace engine
