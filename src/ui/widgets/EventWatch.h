#pragma once

#include "profile/ports/SpecialEvents.h"
#include "ui/navigation/UIScreenController.h"

namespace dashmere {

// Calls the owner's methods when a special event starts, when it finishes, and when the application comes back, by
// which time either may have happened.
template <class Owner, class Method>
void WatchSpecialEvents(Owner* owner, Method onStart, Method onFinish, Method onResume) {
    SpecialEvents::Instance().OnEventStarted.Add(owner, onStart);
    SpecialEvents::Instance().OnEventFinished.Add(owner, onFinish);
    UIScreenController::Instance().OnApplicationResumed.Add(owner, onResume);
}

template <class Owner, class Method>
void WatchSpecialEvents(Owner* owner, Method onAnyChange) {
    WatchSpecialEvents(owner, onAnyChange, onAnyChange, onAnyChange);
}

inline void StopWatchingSpecialEvents(const engine::Tracked* owner) {
    SpecialEvents::Instance().OnEventStarted.RemoveAll(owner);
    SpecialEvents::Instance().OnEventFinished.RemoveAll(owner);
    if (UIScreenController::isInstanced()) UIScreenController::Instance().OnApplicationResumed.RemoveAll(owner);
}

}  // namespace dashmere
