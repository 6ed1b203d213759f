#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct Notification {
    std::int64_t ticksSinceUnixEpoch = 0;  // of 100 ns each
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
