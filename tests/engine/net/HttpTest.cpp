/*
 * Runs the curl client against a listening socket on the loopback address, within one thread.
 * Exchange sends a request, steps frames to move the transfer along, and plays the server by
 * sending a canned reply to whoever connects. The tests then read the text or the error from the
 * finished transfer. Form encoding is checked by itself, without a connection.
 */
#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/net/CurlHttp.h"
#include "support/engine/EngineTest.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::Optional;

// The real client against a bare socket on this machine.
class HttpTest : public EngineTest {
public:
    // The port is left at 0, so the system picks a free one. It is known only after bind, which is
    // why getsockname comes before the address is built.
    HttpTest() {
        ProvideNew<Http, CurlHttp>();
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof(address);
        EXPECT_EQ(bind(_listener, reinterpret_cast<sockaddr*>(&address), size), 0);
        listen(_listener, 4);
        getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &size);
        url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    }

    ~HttpTest() override { close(_listener); }

protected:
    // The request's time-out ends the wait when there is no reply.
    std::shared_ptr<const Transfer> Exchange(const HttpRequest& request, const std::string& reply) {
        auto transfer = Http::Send(request);
        EXPECT_FALSE(transfer->isDone());
        int peer = -1;
        // Client and server take turns here. Accept gives -1 until the client connects, and the
        // reply goes out once, as peer is then set.
        while (!transfer->isDone()) {
            Step();
            usleep(500);
            if (peer < 0 && (peer = accept(_listener, nullptr, nullptr)) >= 0)
                send(peer, reply.data(), reply.size(), 0);
        }
        // A refused protocol or a bad URL ends the transfer before anyone connects, leaving
        // nothing to close.
        if (peer >= 0) close(peer);
        return transfer;
    }

    // An extra header must bring its own line end, as the next header follows it directly.
    static std::string Reply(const std::string& status, const std::string& body, const std::string& header = {}) {
        return "HTTP/1.1 " + status + "\r\n" + header +
               "Connection: close\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
    }

    std::string url;

private:
    // Non-blocking, or accept would halt the loop whose steps drive the request and its time-out.
    int _listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
};

TEST_F(HttpTest, BringsAReplyAndFailsOnSilenceSizeAndStatus) {
    EXPECT_EQ(Exchange({url}, Reply("200 OK", "hello"))->text(), "hello");
    EXPECT_THAT(Exchange({url}, Reply("503 Busy", "hello"))->error(), Optional(HasSubstr("503")));
    // "hello" is 5 bytes, one more than allowed.
    EXPECT_THAT(Exchange({.url = url, .largestReply = 4}, Reply("200 OK", "hello"))->error(),
                Optional(HasSubstr("large")));
    EXPECT_THAT(Exchange({.url = url, .timeoutSeconds = 0.05f}, "")->error(), Optional(HasSubstr("Timeout")));
}

TEST_F(HttpTest, SpeaksNothingButHttp) {
    EXPECT_THAT(Exchange({"file:///proc/version"}, "")->error(), Optional(HasSubstr("protocol")));
    const std::string redirect = Reply("302 Found", "", "Location: file:///proc/version\r\n");
    EXPECT_THAT(Exchange({url}, redirect)->error(), Optional(HasSubstr("protocol")));

    // What the game asks for when it has no server: the path must not be taken for a host.
    EXPECT_THAT(Exchange({"/script.php?android"}, "")->error(), Optional(HasSubstr("URL")));
}

TEST(Url, FormsSurviveAnyBytes) {
    // The percent sign is itself encoded, so "%41" travels as "%2541" and comes back as it was,
    // not as "A".
    const Form form = {{"a b", "x&y=z+%41"}, {"name", "Zo\u00eb"}, {"empty", ""}};
    EXPECT_EQ(EncodeForm(form), "a%20b=x%26y%3Dz%2B%2541&name=Zo%C3%AB&empty=");
    EXPECT_EQ(DecodeForm(EncodeForm(form)), form);
    // A plus is read as a space, though the encoder writes %20. Escapes that are not hex or are
    // cut short stay as text.
    EXPECT_EQ(DecodeForm("a+b=%zz%4"), (Form{{"a b", "%zz%4"}}));
}

}  // namespace
}  // namespace engine
