#pragma once

#include <functional>
#include <vector>

#include "engine/net/Http.h"

namespace engine {

// A network without sockets, for tests and for games that must play out the same way every time.
class ScriptedHttp final : public Http {
public:
    // Asked on each frame after a request was sent, until it answers or the request's time is up.
    // Without a responder nothing can be reached.
    std::function<std::optional<HttpResponse>(const HttpRequest&)> responder;

    // Everything that has been sent, oldest first.
    std::vector<HttpRequest> requests;

    void AlwaysAnswer(std::string body, int status = 200);
    void NeverAnswer();

private:
    struct Waiting {
        HttpRequest request;
        std::shared_ptr<Transfer> transfer;
        double deadline;
    };

    void Begin(HttpRequest request, std::shared_ptr<Transfer> transfer) override;
    void Poll() override;
    void Answer(const Waiting& waiting) const;

    std::vector<Waiting> _waiting;
};

}  // namespace engine
