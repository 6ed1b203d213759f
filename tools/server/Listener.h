#pragma once

#include "server/LocalServer.h"

namespace dashmere::server {

// Serves the scripts over HTTP on this machine, on the port given or on any free one for 0, and prints the address.
// Runs until the process is ended; it throws when the port cannot be used.
void Listen(LocalServer& server, int port);

}  // namespace dashmere::server
