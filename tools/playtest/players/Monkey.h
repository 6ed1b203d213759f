#pragma once

namespace dashmere::playtest {

class Session;

// Taps, drags, swipes and presses at random for that long. It answers alerts with their last button, so it never quits.
void PlayLikeAMonkey(Session& session, double seconds);

}  // namespace dashmere::playtest
