/*
 * Runs HTTP requests side by side on libcurl's multi interface, without a thread of its own.
 * `Begin` creates an `Exchange`, which sets up a handle and joins it to the multi handle. Each
 * `Poll` moves the transfers on, during which `Receive` collects the reply, and then finishes and
 * erases those that are done. A request makes no progress between polls.
 */
#include "engine/net/CurlHttp.h"

#include <curl/curl.h>

#include <algorithm>
#include <stdexcept>

#include "engine/base/text/Numbers.h"

namespace engine {
namespace {

// Applied to redirects as well, so a reply cannot lead to another scheme such as `file`.
constexpr const char* PROTOCOLS = "http,https";
constexpr long MOST_REDIRECTS = 5;

}  // namespace

// One request, for as long as the library works on it.
class CurlHttp::Exchange {
public:
    Exchange(CURLM* multi, HttpRequest request, std::shared_ptr<Transfer> transfer)
        : _multi(multi), _request(std::move(request)), _transfer(std::move(transfer)) {
        if (!_handle) throw std::runtime_error("An HTTP request could not be set up");
        // The parameter has already been moved from, so the options read the member.
        Set(CURLOPT_URL, _request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, PROTOCOLS);
        Set(CURLOPT_REDIR_PROTOCOLS_STR, PROTOCOLS);
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, MOST_REDIRECTS);
        // libcurl takes zero as no limit at all, so a timeout of 0 seconds becomes 1 millisecond,
        // while 2.5 seconds become 2500.
        Set(CURLOPT_TIMEOUT_MS, std::max(1L, Saturate<long>(_request.timeoutSeconds * 1000)));
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_NOPROXY, "localhost,127.0.0.1");
        // Without this, giving up on a name look-up that hangs would block the frame.
        Set(CURLOPT_QUICK_EXIT, 1L);
        Set(CURLOPT_WRITEFUNCTION, &Exchange::Receive);
        // libcurl keeps this address for `Receive`, so the object must stay where it is. That is
        // why it cannot be copied.
        Set(CURLOPT_WRITEDATA, this);
        if (_request.body) SetBody();
        curl_multi_add_handle(_multi, _handle);
    }

    Exchange(const Exchange&) = delete;
    Exchange& operator=(const Exchange&) = delete;

    ~Exchange() {
        // The handle leaves the multi handle before it is cleaned up. The header list goes last,
        // since libcurl uses it without copying.
        curl_multi_remove_handle(_multi, _handle);
        curl_easy_cleanup(_handle);
        curl_slist_free_all(_headers);
    }

    CURL* handle() const { return _handle; }

    void Finish(CURLcode result) {
        // `Receive` causes this error by refusing bytes beyond the limit.
        if (result == CURLE_WRITE_ERROR) return _transfer->Fail("The reply is too large");
        if (result != CURLE_OK) return _transfer->Fail(curl_easy_strerror(result));
        long status = 0;
        curl_easy_getinfo(_handle, CURLINFO_RESPONSE_CODE, &status);
        // Any HTTP status counts as completed, so a 404 arrives here with its reply and not as a
        // failure.
        _transfer->Complete({std::move(_reply), static_cast<int>(status)});
    }

private:
    static std::size_t Receive(char* bytes, std::size_t /*size*/, std::size_t count, void* receiver) {
        auto& exchange = *static_cast<Exchange*>(receiver);
        // Taking fewer bytes than offered makes libcurl abort. With a limit of 100 and 90
        // received, a piece of 20 is refused whole.
        if (exchange._reply.size() + count > exchange._request.largestReply) return 0;
        exchange._reply.append(bytes, count);
        return count;
    }

    // `curl_easy_setopt` is variadic and converts nothing, so numbers must be passed as `long`,
    // hence `1L` and the casts.
    void Set(CURLoption option, auto value) { curl_easy_setopt(_handle, option, value); }

    void SetBody() {
        _headers = curl_slist_append(nullptr, ("Content-Type: " + _request.contentType).c_str());
        for (const std::string& header : _request.headers) _headers = curl_slist_append(_headers, header.c_str());
        Set(CURLOPT_HTTPHEADER, _headers);
        // With an explicit size the body may contain zero bytes.
        Set(CURLOPT_POSTFIELDSIZE, static_cast<long>(_request.body->size()));
        // libcurl does not copy these bytes. They stay valid because `_request` lives as long as
        // the handle.
        Set(CURLOPT_POSTFIELDS, _request.body->data());
    }

    CURLM* _multi;
    CURL* _handle = curl_easy_init();
    curl_slist* _headers = nullptr;
    HttpRequest _request;
    std::shared_ptr<Transfer> _transfer;
    std::string _reply;
};

CurlHttp::CurlHttp() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    _multi = curl_multi_init();
}

CurlHttp::~CurlHttp() {
    // Each exchange removes itself from the multi handle as it is destroyed, so all must go before
    // that handle does.
    _exchanges.clear();
    curl_multi_cleanup(_multi);
    curl_global_cleanup();
}

bool CurlHttp::isBusy() const {
    return !_exchanges.empty();
}

void CurlHttp::Begin(HttpRequest request, std::shared_ptr<Transfer> transfer) {
    _exchanges.emplace_back(_multi, std::move(request), std::move(transfer));
}

void CurlHttp::Poll() {
    if (_exchanges.empty()) return;
    int unused = 0;
    // This does only what is possible without waiting, so it suits a call per frame.
    curl_multi_perform(_multi, &unused);
    while (const CURLMsg* message = curl_multi_info_read(_multi, &unused)) {
        const auto exchange = std::ranges::find(_exchanges, message->easy_handle, &Exchange::handle);
        exchange->Finish(message->data.result);
        // Erasing comes last, because removing the handle invalidates the message.
        _exchanges.erase(exchange);
    }
}

}  // namespace engine
