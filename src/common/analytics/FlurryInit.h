#pragma once

#include "engine/scene/Component.h"

namespace dashmere {

// Keeps an analytics session open while the application is in the foreground.
class FlurryInit final : public engine::Component {
public:
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override { EndSession(); }

    void EndSession();

private:
    void OnCreate() override { StartSession(); }
    void StartSession();
};

}  // namespace dashmere
