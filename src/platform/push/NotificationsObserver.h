#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"

namespace dashmere {

// A push message. The type "duel42" says that duel 42 has changed.
struct Notification {
    std::optional<std::string> type;
    std::optional<std::string> message;
};

// Hands the push messages that arrive while the game runs to its listeners.
class NotificationsObserver final : public engine::Component {
public:
    static constexpr const char* TITLE_DICT_KEY = "title";
    static constexpr const char* MESSAGE_DICT_KEY = "message";
    static constexpr const char* TYPE_DICT_KEY = "type";
    static constexpr const char* SOUNDNAME_DICT_KEY = "soundName";

    // Made on first use.
    static NotificationsObserver& Instance();

    engine::Event<const Notification&> onNotificationReceived;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnPayload(std::string_view payload);
};

}  // namespace dashmere
