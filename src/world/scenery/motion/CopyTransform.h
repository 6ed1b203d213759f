#pragma once

#include "engine/scene/Component.h"

namespace dashmere {

// Takes on another object's local position and rotation, late in every frame.
class CopyTransform final : public engine::Component {
public:
    static void Describe(engine::Fields<CopyTransform>& fields);

    engine::Ref<engine::Object> transformToCopy;

private:
    void LateUpdate() override;
};

}  // namespace dashmere
