#pragma once

#include <string>
#include <vector>

#include "engine/base/time/DateTime.h"

namespace engine {

struct Notification {
    TimeSpan sinceUnixEpoch;
    std::string title;
    std::string message;
    std::string soundName;
};

// The device's scheduler of local notifications. Nothing on a desktop outlives the game to show them, so this one
// logs what it is given and keeps it for whoever wants to look.
class NotificationScheduler {
public:
    static NotificationScheduler& Instance();

    void Schedule(Notification notification);
    void CancelAll();

    const std::vector<Notification>& pending() const { return _pending; }

    bool isLogging = true;

private:
    std::vector<Notification> _pending;
};

}  // namespace engine
