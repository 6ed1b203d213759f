#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Material;
}

namespace dashmere {

// Bends the world away from the camera, so that the track curves out of sight.
class Distort final : public engine::Component {
public:
    static void Describe(engine::Fields<Distort>& fields);

    // The bend is the same in the menu and in every run, so there is nothing to put back.
    void Reset() {}

private:
    void OnCreate() override;

    std::vector<std::shared_ptr<engine::Material>> materials;
    engine::Vec3 distortion{0};
};

}  // namespace dashmere
