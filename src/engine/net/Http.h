#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/Ref.h"
#include "engine/base/Routine.h"
#include "engine/net/Url.h"

namespace engine {

struct HttpRequest {
    std::string url;

    // A request with a body is a POST, any other a GET.
    std::optional<std::string> body;
    std::string contentType = "application/x-www-form-urlencoded";

    float timeoutSeconds = 30;
    std::size_t largestReply = 2 << 20;

    // Further headers of a POST, each as "Name: value".
    std::vector<std::string> headers;
};

struct HttpResponse {
    std::string body;
    int status = 200;
};

// One request on its way. It ends on a later frame than it began, whether anyone still holds it or not.
class Transfer {
public:
    bool isDone() const { return _isDone; }

    // Why there is no reply. A status of 400 or more counts as a failure.
    const std::optional<std::string>& error() const { return _error; }

    // The reply's bytes; none until it has succeeded.
    const std::string& text() const { return _text; }

    // For the back ends.
    void Complete(HttpResponse response);
    void Fail(std::string error);

private:
    bool _isDone = false;
    std::optional<std::string> _error;
    std::string _text;
};

// `co_await engine::Finished(transfer)`.
Routine Finished(std::shared_ptr<const Transfer> transfer);

// The web, by http and https only. No call blocks.
class Http : public Tracked {
public:
    // The real network, unless something else has been provided.
    static Http& Instance();

    static std::shared_ptr<const Transfer> Get(std::string url);
    static std::shared_ptr<const Transfer> Post(std::string url, const Form& form);
    static std::shared_ptr<const Transfer> Send(HttpRequest request);

protected:
    virtual void Begin(HttpRequest request, std::shared_ptr<Transfer> transfer) = 0;

    // Called at the start of every frame once a request has been sent.
    virtual void Poll() = 0;
};

}  // namespace engine
