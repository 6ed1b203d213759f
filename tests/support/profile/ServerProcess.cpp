/*
 * Runs the game server as a child process and talks to it over plain sockets. The constructor
 * learns the server's process id and address from its output, and the destructor ends it. Get and
 * Post open a connection, send one request and give the status, with 0 for any failure. A
 * Connection can also be used by itself, to send odd bytes, read slowly or see whether the server
 * hangs up.
 */
#include "support/profile/ServerProcess.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "engine/base/text/Numbers.h"
#include "engine/base/text/Text.h"
#include "profile/online/GameServer.h"

namespace dashmere {
namespace {

// Bounds each wait on a socket, so that a stuck server fails a test instead of hanging it.
constexpr timeval PATIENCE = {.tv_sec = 10, .tv_usec = 0};

std::string MakeTemporaryFolder() {
    std::string path = (std::filesystem::temp_directory_path() / "dashmere-server-XXXXXX").string();
    // Writes the chosen name over the X's in place, so the path is right only after this call.
    if (!mkdtemp(path.data())) throw std::runtime_error("no temporary folder for the server");
    return path;
}

}  // namespace

// The shell prints its own process id and then becomes the server through exec, which keeps that
// id. The first line is therefore the id to signal and the second, printed by the server, its
// address. The constructor waits for both, and throws if the first is not a number.
ServerProcess::ServerProcess(const std::string& stateFolder, const std::string& onlineSettings)
    : _temporaryFolder(stateFolder.empty() ? MakeTemporaryFolder() : ""),
      _stateFolder(stateFolder.empty() ? _temporaryFolder : stateFolder),
      _output(popen(fmt::format("echo $$; exec '{}' --state '{}'{}", SERVER_PROGRAM, _stateFolder,
                                onlineSettings.empty() ? "" : fmt::format(" --online-settings '{}'", onlineSettings))
                        .c_str(),
                    "r")),
      _id(std::stoi(ReadLine())),
      _address(ReadLine()) {}

ServerProcess::~ServerProcess() {
    // The signal has to come first, since pclose waits for the process to end. The folder goes
    // last, when the server no longer uses it.
    kill(_id, SIGTERM);
    pclose(_output);
    if (!_temporaryFolder.empty()) std::filesystem::remove_all(_temporaryFolder);
}

// Reads the peak resident memory that Linux keeps for a process. A line "VmHWM: 5120 kB" gives
// 5120 * 1024 = 5242880 bytes.
std::size_t ServerProcess::PeakMemory() const {
    constexpr std::string_view FIELD = "VmHWM:", UNIT = "kB";
    constexpr std::size_t BYTES_PER_KB = 1024;
    std::ifstream status(fmt::format("/proc/{}/status", _id));
    for (std::string line; std::getline(status, line);) {
        if (!line.starts_with(FIELD) || !line.ends_with(UNIT)) continue;
        const std::string_view kilobytes =
            std::string_view(line).substr(FIELD.size(), line.size() - FIELD.size() - UNIT.size());
        return static_cast<std::size_t>(engine::ParseInt64(engine::Trim(kilobytes)).value_or(0)) * BYTES_PER_KB;
    }
    throw std::runtime_error("the server's memory cannot be read");
}

// Holds the server still for as long as the object lives. The system can still take in connections
// and bytes for it meanwhile.
ServerProcess::Pause::Pause(const ServerProcess& server) : _id(server._id) {
    kill(_id, SIGSTOP);
}

ServerProcess::Pause::~Pause() {
    kill(_id, SIGCONT);
}

std::string ServerProcess::ReadLine() {
    // Holds 99 characters of a line; a longer one would be split over two reads. The end of the
    // output gives an empty text.
    char line[100] = "";
    return std::string(engine::Trim(std::fgets(line, sizeof(line), _output) ? line : ""));
}

ServerProcess::Connection::Connection(const ServerProcess& server) : _socket(socket(AF_INET, SOCK_STREAM, 0)) {
    // Set before connecting, as on Linux the send timeout also limits the connect.
    setsockopt(_socket, SOL_SOCKET, SO_RCVTIMEO, &PATIENCE, sizeof(PATIENCE));
    setsockopt(_socket, SOL_SOCKET, SO_SNDTIMEO, &PATIENCE, sizeof(PATIENCE));
    sockaddr_in address{.sin_family = AF_INET};
    address.sin_port = htons(engine::ParseInt(server.address().substr(server.address().rfind(':') + 1)).value_or(0));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // One that fails shows as a status of 0.
    static_cast<void>(connect(_socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)));
}

ServerProcess::Connection::~Connection() {
    close(_socket);
}

bool ServerProcess::Connection::Send(std::string_view bytes) const {
    while (!bytes.empty()) {
        // May take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a closed connection
        // into an error, where SIGPIPE would end the test program.
        const ssize_t sent = send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

// Reads until the server closes, which the requests below ask it to do. A timeout gives 0 even if
// part of a reply has come.
int ServerProcess::Connection::Status() const {
    std::string reply;
    char buffer[4096];
    while (true) {
        const ssize_t count = recv(_socket, buffer, sizeof(buffer), 0);
        if (count < 0) return 0;
        if (count == 0) break;
        reply.append(buffer, static_cast<std::size_t>(count));
    }
    // "HTTP/1.1 404 Not Found" splits at the spaces, and the second piece is the status.
    const std::vector<std::string> statusLine = engine::Split(reply.substr(0, reply.find('\r')), ' ');
    return statusLine.size() > 1 ? engine::ParseInt(statusLine[1]).value_or(0) : 0;
}

bool ServerProcess::Connection::SendGet(const std::string& path) const {
    return Send(fmt::format("GET {} HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n", path));
}

bool ServerProcess::Connection::SendPost(const std::string& path, const std::string& form) const {
    return Send(
        fmt::format("POST {} HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n"
                    "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: {}\r\n\r\n{}",
                    path, form.size(), form));
}

std::size_t ServerProcess::Connection::Read(std::size_t size) const {
    std::string bytes(size, '\0');
    // A single receive, so it may give less than asked for. A failure counts as 0, as a closed
    // connection does.
    return static_cast<std::size_t>(std::max<ssize_t>(recv(_socket, bytes.data(), size, 0), 0));
}

bool ServerProcess::Connection::IsLetGo() const {
    constexpr int PATIENCE_IN_MS = PATIENCE.tv_sec * 1000;
    pollfd waiting{.fd = _socket, .events = POLLIN, .revents = 0};
    // Waits for a reply or a close, either of which makes the socket readable. The byte sent next
    // draws a reset from a server that has closed.
    if (poll(&waiting, 1, PATIENCE_IN_MS) <= 0) return false;
    static_cast<void>(send(_socket, "t", 1, MSG_NOSIGNAL));
    // Reported without being asked for, once the server has refused what was sent.
    waiting.events = 0;
    return poll(&waiting, 1, PATIENCE_IN_MS) > 0 && (waiting.revents & (POLLHUP | POLLERR)) != 0;
}

int ServerProcess::Get(const std::string& path) const {
    const Connection connection(*this);
    // A failed send is not checked, since the server may have answered before it took the whole
    // request.
    connection.SendGet(path);
    return connection.Status();
}

int ServerProcess::Post(const std::string& path, const std::string& form) const {
    const Connection connection(*this);
    connection.SendPost(path, form);
    return connection.Status();
}

std::string SignedForm(engine::Form form) {
    std::string values;
    // Summed before the checksum joins the form, so that it does not cover itself.
    for (const auto& [key, value] : form) values += value;
    form.emplace_back("checksum", GameServer::GetChecksum(values));
    return engine::EncodeForm(form);
}

}  // namespace dashmere
