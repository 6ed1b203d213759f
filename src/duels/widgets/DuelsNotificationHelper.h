#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Label;
}

namespace dashmere {

// A badge with the number of duels that need the player.
class DuelsNotificationHelper final : public engine::Component {
public:
    static void Describe(engine::Fields<DuelsNotificationHelper>& fields);

private:
    void OnEnable() override;
    void OnDisable() override;

    void ShowNumber(int number);

    engine::Ref<engine::Object> notificationIcon;
    engine::Ref<engine::Label> notificationLabel;
};

}  // namespace dashmere
