#pragma once

#include <iosfwd>
#include <string>

namespace dashmere::playtest {

class Session;

// Runs commands, one a line, as they arrive; blank lines and those that begin with "#" are skipped. `state` prints to
// `output`. A command that is unknown or fails throws, naming `source` and the line. `kill` ends the script.
void RunScript(Session& session, std::istream& script, const std::string& source, std::ostream& output);

// The commands and what they do, for --help.
std::string DescribeCommands();

}  // namespace dashmere::playtest
