#pragma once

#include <functional>
#include <mutex>

#include "server/LocalServer.h"

namespace dashmere::server {

// Serves the scripts over HTTP on this machine, on the port given or on any free one for 0, and prints the address.
// Runs until the process is ended; it throws when the port cannot be used, or when connections can no longer be taken.
void Listen(LocalServer& server, int port);

// Takes a connection that waits on a listening socket, as `accept` does: it gives the connection's socket, or -1 and
// sets `errno`.
int TakeConnection(int listening);

// Hands each connection that `take` gives to `serve`, until a failure that no wait mends, which it throws. One that
// passes, such as a connection ended before it was taken or the machine short of descriptors, is logged once for a
// burst, holding `turns` while it uses the services, and taking goes on after a short pause.
[[noreturn]] void TakeConnections(int listening, std::mutex& turns, const std::function<void(int socket)>& serve,
                                  const std::function<int(int listening)>& take = TakeConnection);

}  // namespace dashmere::server
