#pragma once

#include <sys/types.h>

#include <cstdio>
#include <string>

#include "engine/net/Url.h"

namespace dashmere {

// The real server program on a free port, for as long as this lives.
class ServerProcess {
public:
    // With no folder it keeps its state in a fresh one, which goes with it. With no online settings it gives the
    // game's.
    explicit ServerProcess(const std::string& stateFolder = {}, const std::string& onlineSettings = {});
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;
    ~ServerProcess();

    const std::string& address() const { return _address; }
    const std::string& stateFolder() const { return _stateFolder; }

    // The most memory that it has held at once, in bytes.
    std::size_t PeakMemory() const;

    // Keeps it from running for as long as this lives, as a machine too busy to give it a turn would.
    class Pause {
    public:
        explicit Pause(const ServerProcess& server);
        Pause(const Pause&) = delete;
        Pause& operator=(const Pause&) = delete;
        ~Pause();

    private:
        pid_t _id;
    };

    // A connection of its own, which sends what it is given and closes with this.
    class Connection {
    public:
        explicit Connection(const ServerProcess& server);
        Connection(const Connection&) = delete;
        Connection& operator=(const Connection&) = delete;
        ~Connection();

        // False once the server has closed the connection.
        bool Send(std::string_view bytes) const;

        // The same with a whole request for that path, as the game makes one.
        bool SendGet(const std::string& path) const;
        bool SendPost(const std::string& path, const std::string& form) const;

        // Reads what has come of the reply, up to `size` bytes, waiting some seconds for the first. Gives 0 once the
        // reply has ended, or when nothing came.
        std::size_t Read(std::size_t size) const;

        // Whether the server lets go of the connection once the reply has come, within some seconds: what this sends
        // after it is then refused. The reply is left unread.
        bool IsLetGo() const;

        // The reply's status, or 0 when no whole reply came within some seconds.
        int Status() const;

    private:
        int _socket;
    };

    // A whole request on a connection of its own, as the game makes one. It returns the reply's status.
    int Get(const std::string& path) const;
    int Post(const std::string& path, const std::string& form) const;

private:
    std::string ReadLine();

    std::string _temporaryFolder;
    std::string _stateFolder;
    std::FILE* _output;
    pid_t _id;
    std::string _address;
};

// A form that is signed as the game signs one.
std::string SignedForm(engine::Form form);

}  // namespace dashmere
