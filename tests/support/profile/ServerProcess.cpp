#include "support/profile/ServerProcess.h"

#include <csignal>

#include "engine/base/text/Text.h"

namespace dashmere {

ServerProcess::ServerProcess(const std::string& stateFolder)
    : _output(popen(("echo $$; exec '" SERVER_PROGRAM "' --state '" + stateFolder + "'").c_str(), "r")),
      _id(std::stoi(ReadLine())),
      _address(ReadLine()) {}

ServerProcess::~ServerProcess() {
    kill(_id, SIGTERM);
    pclose(_output);
}

std::string ServerProcess::ReadLine() {
    char line[100] = "";
    return std::string(engine::Trim(std::fgets(line, sizeof(line), _output) ? line : ""));
}

}  // namespace dashmere
