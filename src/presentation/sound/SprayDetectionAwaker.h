#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace dashmere {

class RunnerAnimPlayer;

// Lets the menu runner's spray can be heard only while the front screen is on top.
class SprayDetectionAwaker final : public engine::Component {
public:
    void CheckScreen(std::string_view screenName);

private:
    void OnStart() override;

    engine::Ref<RunnerAnimPlayer> runnerAnimPlayer;
};

}  // namespace dashmere
