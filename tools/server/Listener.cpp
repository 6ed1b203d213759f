#include "server/Listener.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <httplib.h>
#include <poll.h>
#include <sys/ioctl.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>

#include "engine/base/BorrowedServices.h"
#include "engine/base/Log.h"
#include "engine/base/Services.h"
#include "engine/base/text/Text.h"
#include "server/Burst.h"

namespace dashmere::server {
namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* LOOPBACK = "127.0.0.1";
constexpr std::size_t LARGEST_REQUEST = 1 << 20;
// A request's line and headers, which the library would take of any length and number. The lines of a chunked body,
// which it would take of any length too, may hold as much between one chunk's bytes and the next's.
constexpr std::size_t LARGEST_HEAD = 64 << 10;
constexpr int NOT_FOUND = 404;
constexpr int PAYLOAD_TOO_LARGE = 413;
// As the library answers a head that is too large, for one whose very first line is, which it leaves unanswered.
constexpr std::string_view HEAD_TOO_LARGE =
    "HTTP/1.1 400 Bad Request\r\nConnection: close\r\nContent-Length: 0\r\n\r\n";

// Every client of a developer's machine at once, with room for some that are slow to send.
constexpr std::size_t CONNECTIONS_AT_ONCE = 32;

// However a request comes, it has this long from when its connection was taken to arrive whole and have its answer
// sent, so that a client that sends or reads a byte now and then holds a worker for no longer.
constexpr auto TIME_TO_SERVE = std::chrono::seconds(5);
// The most that a client still sending its request, once answered, is given to close in turn.
constexpr auto TIME_TO_LINGER = std::chrono::seconds(1);
// After a connection that could not be taken, as the failure may be the machine's, short of descriptors or memory.
constexpr auto PAUSE_AFTER_A_FAILED_TAKE = std::chrono::milliseconds(10);

// A chunk's size in hexadecimal, perhaps with extensions after it. The library would take spaces, a sign or a prefix
// before the digits too, which no client sends: refusing them keeps the two agreed on where each chunk ends.
std::optional<std::size_t> ChunkSize(std::string_view line) {
    constexpr std::string_view AFTER_THE_DIGITS = "; \t\r\n";
    std::size_t size = 0;
    const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), size, 16);
    if (error != std::errc() || end == line.data() + line.size() ||
        AFTER_THE_DIGITS.find(*end) == std::string_view::npos) {
        return std::nullopt;
    }
    return size;
}

// The lines that the library reads of a request, which it would take of any length: the head may hold LARGEST_HEAD
// bytes in all, and so may the lines of a chunked body between one chunk's bytes and the next's. The chunks' sizes are
// followed to tell their bytes from their lines.
class RequestLines {
public:
    // The library has read the head, a byte at a time, so none of the body has gone by. Bodies that are not chunked
    // are bytes alone, as many as the head gives.
    void BeginBody(bool isChunked, std::size_t length) {
        _isHead = false;
        _lineBytes = 0;
        _isChunkToCome = isChunked;
        _dataLeft = isChunked ? 0 : length;
    }

    bool isHeadTooLarge() const { return _isHead && _lineBytes > LARGEST_HEAD; }

    // Whether the request has been read to the end of its body, or of its last chunk.
    bool isWhole() const { return !_isHead && _dataLeft == 0 && !_isChunkToCome; }

    // False once the lines are too long, or a chunk's size cannot be read.
    bool Fit(std::string_view bytes) {
        while (!bytes.empty()) {
            if (_dataLeft > 0) {
                const std::size_t data = std::min(_dataLeft, bytes.size());
                _dataLeft -= data;
                _lineBytes = 0;
                bytes.remove_prefix(data);
                continue;
            }
            const std::size_t newline = bytes.find('\n');
            const std::string_view line = bytes.substr(0, newline == std::string_view::npos ? newline : newline + 1);
            _lineBytes += line.size();
            if (_lineBytes > LARGEST_HEAD) return false;
            bytes.remove_prefix(line.size());
            if (!_isChunkToCome) continue;
            _chunkLine += line;
            if (newline != std::string_view::npos && !EndChunkLine()) return false;
        }
        return true;
    }

private:
    // The blank line after a chunk's bytes, or the size of the next. After the last, which has none, come only lines of
    // trailing fields.
    bool EndChunkLine() {
        const std::string line = std::exchange(_chunkLine, {});
        if (engine::Trim(line).empty()) return true;
        const std::optional<std::size_t> size = ChunkSize(line);
        _dataLeft = size.value_or(0);
        _isChunkToCome = _dataLeft > 0;
        return size.has_value();
    }

    bool _isHead = true;
    std::size_t _lineBytes = 0;
    bool _isChunkToCome = false;
    std::size_t _dataLeft = 0;
    std::string _chunkLine;
};

// A connection's bytes, read in blocks, for the library to read a request from and to write the answer to.
class Connection final : public httplib::Stream {
public:
    Connection(socket_t socket, Clock::time_point due) : _socket(socket), _due(due) {}

    // A close with bytes unread would reset the connection, and with it the answer that the client has yet to read:
    // this drops whatever more it sends, until it closes too or a moment has passed.
    void Linger() {
        _due = std::min(_due, Clock::now() + TIME_TO_LINGER);
        shutdown(_socket, SHUT_WR);
        while (Receive() > 0) _given = _received;
    }

    bool is_readable() const override { return _given < _received || Await(POLLIN, _due); }
    bool is_writable() const override { return Await(POLLOUT, _due); }

    ssize_t read(char* bytes, size_t size) override {
        if (_given == _received) {
            const ssize_t count = Receive();
            if (count <= 0) return count;
        }
        const std::string_view given(_block.data() + _given, std::min(size, _received - _given));
        if (!lines.Fit(given)) return -1;
        std::ranges::copy(given, bytes);
        _given += given.size();
        return static_cast<ssize_t>(given.size());
    }
    // Gives what the socket takes at once, as waiting until it had taken all would outlast the time.
    ssize_t write(const char* bytes, size_t size) override {
        return is_writable() ? send(_socket, bytes, size, MSG_NOSIGNAL | MSG_DONTWAIT) : -1;
    }

    // The scripts never ask who is at either end, which can only be this machine.
    void get_remote_ip_and_port(std::string& /*ip*/, int& /*port*/) const override {}
    void get_local_ip_and_port(std::string& /*ip*/, int& /*port*/) const override {}
    socket_t socket() const override { return _socket; }

    RequestLines lines;

private:
    bool Await(short events, Clock::time_point until) const {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
        pollfd waiting{.fd = _socket, .events = events, .revents = 0};
        return poll(&waiting, 1, static_cast<int>(std::max<decltype(left)>(left, 0))) > 0;
    }

    // The next block, in place of the last. It gives what `recv` does.
    ssize_t Receive() {
        const std::size_t room = std::min(_block.size(), LeftToRead());
        const ssize_t count = room > 0 && Await(POLLIN, _due) ? recv(_socket, _block.data(), room, 0) : -1;
        _given = 0;
        _received = static_cast<std::size_t>(std::max<ssize_t>(count, 0));
        if (_lateBytes) *_lateBytes -= _received;
        return count;
    }

    // Once the time is up, only the bytes that are waiting by then are read, so that a request that came whole while
    // its connection waited for a worker is still answered, and a client that is still sending is not.
    std::size_t LeftToRead() {
        if (Clock::now() < _due) return SIZE_MAX;
        if (!_lateBytes) {
            int waiting = 0;
            ioctl(_socket, FIONREAD, &waiting);
            _lateBytes = static_cast<std::size_t>(std::max(waiting, 0));
        }
        return *_lateBytes;
    }

    socket_t _socket;
    Clock::time_point _due;
    std::optional<std::size_t> _lateBytes;

    std::array<char, 1 << 12> _block{};
    std::size_t _given = 0;
    std::size_t _received = 0;
};

// The library's server, answering one request a connection on a worker of its own, and giving none longer than it has.
class Listener final : public httplib::Server {
public:
    Listener() = default;
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    // Serves the connections that it has taken first.
    ~Listener() override { _workers.shutdown(); }

    // The moment that the connection was taken counts, so that its time waiting for a worker counts too, and no
    // number of slow clients keeps the others waiting for long.
    void Take(socket_t socket) {
        _workers.enqueue([this, socket, due = Clock::now() + TIME_TO_SERVE] { Serve(socket, due); });
    }

private:
    void Serve(socket_t socket, Clock::time_point due) {
        Connection connection(socket, due);
        const auto beginBody = [&connection](const httplib::Request& request) {
            connection.lines.BeginBody(
                engine::EqualsIgnoringCase(request.get_header_value("Transfer-Encoding"), "chunked"),
                request.get_header_value<std::uint64_t>("Content-Length"));
        };
        bool asksToClose = false;
        const bool isAnswered =
            process_request(connection, true, asksToClose, beginBody) ||
            (connection.lines.isHeadTooLarge() && connection.write(HEAD_TOO_LARGE.data(), HEAD_TOO_LARGE.size()) > 0);
        // Answered before the request ended, as a refused head or method is.
        if (isAnswered && !connection.lines.isWhole()) connection.Linger();
        close(socket);
    }

    httplib::ThreadPool _workers{CONNECTIONS_AT_ONCE};
};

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

std::string Reason(int error) {
    return std::generic_category().message(error);
}

// A socket that listens on this machine, and its port; 0 asks for any that is free. It is no one else's: a second
// server cannot share a port that is taken. It keeps as many clients waiting to be taken as the system allows, since
// one beyond them waits a second to try again.
std::pair<int, int> ListenOn(int port) {
    const int listening = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int yes = 1;
    setsockopt(listening, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
    inet_pton(AF_INET, LOOPBACK, &address.sin_addr);
    socklen_t size = sizeof(address);
    auto* const socketAddress = reinterpret_cast<sockaddr*>(&address);
    if (listening < 0 || bind(listening, socketAddress, size) != 0 || listen(listening, SOMAXCONN) != 0 ||
        getsockname(listening, socketAddress, &size) != 0) {
        const int error = errno;
        close(listening);
        throw std::runtime_error(fmt::format("port {} cannot be used: {}", port, Reason(error)));
    }
    return {listening, ntohs(address.sin_port)};
}

// What `accept` gives for now, as a connection that ended before it was taken, a signal, the machine short of
// descriptors, buffers or memory, or a firewall's refusal. The network's own errors come this way too, and are to be
// taken as these.
bool Passes(int error) {
    constexpr std::array PASSING = {ECONNABORTED, EINTR,       EAGAIN,      EMFILE,    ENFILE, ENOBUFS,
                                    ENOMEM,       EPERM,       EPROTO,      ENETDOWN,  ENONET, EHOSTDOWN,
                                    EHOSTUNREACH, ENETUNREACH, ENOPROTOOPT, EOPNOTSUPP};
    return std::ranges::find(PASSING, error) != PASSING.end();
}

}  // namespace

int TakeConnection(int listening) {
    return accept4(listening, nullptr, nullptr, SOCK_CLOEXEC);
}

void TakeConnections(int listening, std::mutex& turns, const std::function<void(int)>& serve,
                     const std::function<int(int)>& take) {
    Burst failures;
    while (true) {
        const int socket = take(listening);
        if (socket >= 0) {
            serve(socket);
            continue;
        }
        const int error = errno;
        if (!Passes(error)) throw std::runtime_error(fmt::format("connections cannot be taken: {}", Reason(error)));
        {
            const std::scoped_lock turn(turns);
            if (failures.Begins()) {
                engine::Log::Warning("The local server takes no connection for now: {}", Reason(error));
            }
        }
        std::this_thread::sleep_for(PAUSE_AFTER_A_FAILED_TAKE);
    }
}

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
    const auto [listening, bound] = ListenOn(port);
    origin = fmt::format("http://{}:{}", LOOPBACK, bound);
    fmt::print("{}\n", origin);
    std::fflush(stdout);
    TakeConnections(listening, turns, [&listener](int socket) { listener.Take(socket); });
}

}  // namespace dashmere::server
