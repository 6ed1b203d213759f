#pragma once

namespace dashmere::playtest {

class Session;

// Plays the run that is under way, by looking ahead and swiping. It stops early when the runner dies, and throws when
// there is no run.
void Autoplay(Session& session, double seconds);

}  // namespace dashmere::playtest
