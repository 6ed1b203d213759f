#include "server/Listener.h"

#include <fmt/core.h>
#include <httplib.h>
#include <poll.h>

#include <chrono>
#include <mutex>

#include "engine/base/BorrowedServices.h"
#include "engine/base/Services.h"

namespace dashmere::server {
namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* LOOPBACK = "127.0.0.1";
constexpr std::size_t LARGEST_REQUEST = 1 << 20;
// A request's line and headers, which the library would take of any length and number. They end with an empty line.
constexpr std::size_t LARGEST_HEAD = 64 << 10;
constexpr std::string_view END_OF_HEAD = "\n\r\n";
constexpr int NOT_FOUND = 404;
constexpr int PAYLOAD_TOO_LARGE = 413;

// Every client of a developer's machine at once, with room for some that are slow to send.
constexpr std::size_t CONNECTIONS_AT_ONCE = 32;

// However a request trickles in, it has this long from when its connection was taken to arrive whole. The library's
// own timeout is for each read, which a byte now and then keeps alive for ever.
constexpr auto TIME_TO_ARRIVE = std::chrono::seconds(5);
constexpr auto TIME_TO_SEND = std::chrono::seconds(5);

// A connection's bytes, for the library to read a request from and to write the answer to.
class Connection final : public httplib::Stream {
public:
    Connection(socket_t socket, Clock::time_point due) : _socket(socket), _due(due) {}

    bool is_readable() const override { return Await(POLLIN, _due); }
    bool is_writable() const override { return Await(POLLOUT, Clock::now() + TIME_TO_SEND); }

    ssize_t read(char* bytes, size_t size) override {
        const ssize_t count = is_readable() ? recv(_socket, bytes, size, 0) : -1;
        return count > 0 && !HeadFits({bytes, static_cast<std::size_t>(count)}) ? -1 : count;
    }
    ssize_t write(const char* bytes, size_t size) override {
        return is_writable() ? send(_socket, bytes, size, MSG_NOSIGNAL) : -1;
    }

    // The scripts never ask who is at either end, which can only be this machine.
    void get_remote_ip_and_port(std::string& /*ip*/, int& /*port*/) const override {}
    void get_local_ip_and_port(std::string& /*ip*/, int& /*port*/) const override {}
    socket_t socket() const override { return _socket; }

private:
    // Bytes that have come are there to read, however late it is.
    bool Await(short events, Clock::time_point until) const {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
        pollfd waiting{.fd = _socket, .events = events, .revents = 0};
        return poll(&waiting, 1, static_cast<int>(std::max<decltype(left)>(left, 0))) > 0;
    }

    // Counts the bytes read until the head has ended.
    bool HeadFits(std::string_view bytes) {
        for (const char byte : bytes) {
            if (_headEnd.ends_with(END_OF_HEAD)) return true;
            if (++_headSize > LARGEST_HEAD) return false;
            _headEnd = _headEnd.substr(_headEnd.size() < END_OF_HEAD.size() ? 0 : 1) + byte;
        }
        return true;
    }

    socket_t _socket;
    Clock::time_point _due;
    std::size_t _headSize = 0;
    std::string _headEnd;
};

// The library's server, answering one request a connection, and reading none for longer than it has to arrive.
class Listener final : public httplib::Server {
public:
    Listener() {
        new_task_queue = [] { return new Workers; };
    }

private:
    // Each connection goes to a worker with the moment that it was taken, so that its time in the queue counts too, and
    // no number of slow senders keeps the others waiting for long.
    class Workers final : public httplib::TaskQueue {
    public:
        void enqueue(std::function<void()> serve) override {
            _pool.enqueue([serve = std::move(serve), taken = Clock::now()] {
                _connectionTaken = taken;
                serve();
            });
        }
        void shutdown() override { _pool.shutdown(); }

    private:
        httplib::ThreadPool _pool{CONNECTIONS_AT_ONCE};
    };

    bool process_and_close_socket(socket_t socket) override {
        Connection connection(socket, _connectionTaken + TIME_TO_ARRIVE);
        bool asksToClose = false;
        const bool isAnswered = process_request(connection, true, asksToClose, nullptr);
        shutdown(socket, SHUT_RDWR);
        close(socket);
        return isAnswered;
    }

    // When the connection that this thread serves was taken. The library hands it over with no room to say so.
    static thread_local Clock::time_point _connectionTaken;
};

thread_local Clock::time_point Listener::_connectionTaken;

// Reads on to the end of a body that is too large, as the library does, so that its sender hears why. Gives none, and
// sets the status, for one that is too large or cut short.
std::optional<std::string> ReadBody(const httplib::ContentReader& read, httplib::Response& response) {
    std::string body;
    bool isTooLarge = false;
    const bool isWhole = read([&](const char* bytes, std::size_t size) {
        isTooLarge = isTooLarge || size > LARGEST_REQUEST - body.size();
        if (!isTooLarge) body.append(bytes, size);
        return true;
    });
    if (isTooLarge) response.status = PAYLOAD_TOO_LARGE;
    if (!isWhole || isTooLarge) return std::nullopt;
    return body;
}

// Returns the port; 0 asks for any that is free.
int Bind(httplib::Server& listener, int port) {
    // The library's own options would let a second server share a port that is taken.
    const auto reuseAddress = [](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
    };
    socket_t listening = INVALID_SOCKET;
    listener.set_socket_options([&listening, reuseAddress](socket_t socket) {
        reuseAddress(socket);
        listening = socket;
    });
    const int bound = port == 0                               ? listener.bind_to_any_port(LOOPBACK)
                      : listener.bind_to_port(LOOPBACK, port) ? port
                                                              : -1;
    if (bound < 0) throw std::runtime_error(fmt::format("port {} cannot be used", port));
    // The library keeps only a few connections waiting to be taken, and a client beyond them waits a second to try
    // again. Listening again makes room for all.
    listen(listening, SOMAXCONN);
    // The options outlive this call, and `listening` does not.
    listener.set_socket_options(reuseAddress);
    return bound;
}

}  // namespace

// State is only ever replaced whole, so any moment will do to end the process.
// Each connection is read and answered on a thread of the pool, so that a client that is slow to send holds up nobody.
// The scripts take turns on the services, which keeps every change of the state whole.
void Listen(LocalServer& server, int port) {
    engine::Services& services = engine::Services::Current();
    std::mutex turns;
    std::string origin;
    const auto answer = [&](const httplib::Request& request, std::string body, httplib::Response& response) {
        const std::scoped_lock turn(turns);
        const engine::BorrowedServices borrowed(services);
        const engine::HttpResponse reply = server.Handle({.url = origin + request.target, .body = std::move(body)});
        response.status = reply.status;
        response.set_content(reply.body, "text/plain; charset=utf-8");
    };

    Listener listener;
    listener.set_payload_max_length(LARGEST_REQUEST);
    // No script takes another method, and the library would read the body of some of them whole before saying so.
    listener.set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
        using enum httplib::Server::HandlerResponse;
        if (request.method == "GET" || request.method == "HEAD" || request.method == "POST") return Unhandled;
        response.status = NOT_FOUND;
        return Handled;
    });
    listener.Get(".*", [&](const httplib::Request& request, httplib::Response& response) {
        answer(request, request.body, response);
    });
    // Read here, since the library would refuse a form of more than a few kilobytes, and would take a chunked body of
    // any size. One that is too large or cut short goes to no script.
    listener.Post(
        ".*", [&](const httplib::Request& request, httplib::Response& response, const httplib::ContentReader& read) {
            if (std::optional<std::string> body = ReadBody(read, response)) answer(request, std::move(*body), response);
        });
    origin = fmt::format("http://{}:{}", LOOPBACK, Bind(listener, port));
    fmt::print("{}\n", origin);
    std::fflush(stdout);
    listener.listen_after_bind();
}

}  // namespace dashmere::server
