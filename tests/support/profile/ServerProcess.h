#pragma once

#include <sys/types.h>

#include <cstdio>
#include <string>

namespace dashmere {

// The real server program on a free port, for as long as this lives.
class ServerProcess {
public:
    explicit ServerProcess(const std::string& stateFolder);
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;
    ~ServerProcess();

    const std::string& address() const { return _address; }

private:
    std::string ReadLine();

    std::FILE* _output;
    pid_t _id;
    std::string _address;
};

}  // namespace dashmere
