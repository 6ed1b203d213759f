#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace dashmere {

// Where buttons send their messages unless they are given a target. The navigation controller sits on its object.
class MessageCenter final : public engine::Component {
public:
    static constexpr int CREATION_ORDER = -45;

    // Empty, with an error, when the scene has none.
    static engine::Ref<MessageCenter> Instance();
    static bool IsInstanced();

    // Sends the message to every active object under `target`, which becomes the centre's when it is empty.
    static void Relay(engine::Ref<engine::Object>& target, std::string_view message, engine::Object& sender);

private:
    void OnCreate() override;
};

}  // namespace dashmere
