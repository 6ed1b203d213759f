#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "runui/celebration/background/SpeedStripe.h"

namespace engine {
class Picture;
class Texture;
}  // namespace engine

namespace dashmere {

// The celebration's background, which for a prize of the weekly hunt turns gold, with stripes shooting up it.
class HuntStripes final : public engine::Component {
public:
    static void Describe(engine::Fields<HuntStripes>& fields);

    void AnimateStripes();
    void ResetBackgroundToNormal();
    bool isRunning() const { return !_stripes.empty(); }

private:
    void Update() override;

    // From the bottom, with a new speed.
    static void Launch(SpeedStripe& stripe);

    engine::Ref<engine::Picture> backgroundTexture;
    std::shared_ptr<engine::Texture> normalBackground;
    std::shared_ptr<engine::Texture> itemHuntBackground;
    std::shared_ptr<engine::Texture> itemHuntStripe;
    engine::Ref<engine::Object> stripePanel;
    std::vector<SpeedStripe> _stripes;
};

}  // namespace dashmere
