#pragma once

#include <vector>

#include "world/track/TrackObject.h"

namespace engine {
class Renderer;
}

namespace dashmere {

// Shows its object only while its chunk is in use, and drives the `RandomizerBuild` on its first child.
class RendererActivator final : public TrackBehaviour {
private:
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void ShowRenderer(bool shown);
};

// Draws a train only while its chunk is in use.
class TrainRendererActivator final : public TrackBehaviour {
private:
    void OnCreate() override;
    void OnActivate() override { Show(true); }
    void OnDeactivate() override { Show(false); }
    void Show(bool shown);

    std::vector<engine::Ref<engine::Renderer>> renderers;
};

}  // namespace dashmere
