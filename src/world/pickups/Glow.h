#pragma once

#include "engine/scene/Component.h"

namespace engine {
class MeshRenderer;
}

namespace dashmere {

// The halo of a pickup. Slow devices do without the coins'.
class Glow final : public engine::Component {
public:
    void SetVisible(bool visible);

private:
    void OnCreate() override;
    bool BelongsToCoin() const;

    engine::Ref<engine::MeshRenderer> meshRenderer;
};

}  // namespace dashmere
