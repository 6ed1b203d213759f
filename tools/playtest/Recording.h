#pragma once

#include <string>

namespace dashmere::playtest {

class Session;

// Lets the game run for that long and writes what it sounded like as a WAV file.
void Listen(Session& session, double seconds, const std::string& path);

}  // namespace dashmere::playtest
