#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/meshes/SkinnedMeshRenderer.h"

namespace dashmere {

// The face of a light preview model, for the duel screens, which bring it to life.
class CharacterModelPreview final : public engine::Component {
public:
    static void Describe(engine::Fields<CharacterModelPreview>& fields);

    // Makes the face that of the named character. A preview shows one character, so it carries no others' eyes.
    void SetFace(const std::string& name, const std::shared_ptr<engine::Mesh>& eyes,
                 const std::shared_ptr<engine::Mesh>& lids);

    // Has the named character look at `offset` from `root`. Gives its eyelids; nothing when it is not here.
    engine::Ref<engine::Renderer> AnimateEyes(std::string_view name, const engine::Ref<engine::Object>& root,
                                              engine::Vec3 offset);
    void ToggleEyesVisibility(bool active);

    const std::vector<engine::Ref<engine::SkinnedMeshRenderer>>& Renderes() const { return _renderes; }

private:
    std::vector<engine::Ref<engine::Object>> _characters;
    engine::Ref<engine::Object> _eyes;
    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> _renderes;
};

}  // namespace dashmere
