/*
 * Gives a preview model its name and eye meshes, then drives those eyes. SetFace writes into the
 * first entry of the character list, and AnimateEyes finds its target by the name written there,
 * so the face has to be set before the eyes can be animated.
 */
#include "ui/models/CharacterModelPreview.h"

#include "engine/render/meshes/MeshRenderer.h"
#include "presentation/avatars/AvatarEyeAnimation.h"

namespace dashmere {

using namespace engine;

ENGINE_COMPONENT(CharacterModelPreview);

void CharacterModelPreview::Describe(Fields<CharacterModelPreview>& fields) {
    fields.Required("_characters", &CharacterModelPreview::_characters);
    fields.Required("_eyes", &CharacterModelPreview::_eyes);
    fields.Required("_renderes", &CharacterModelPreview::_renderes);
}

void CharacterModelPreview::SetFace(const std::string& name, const std::shared_ptr<Mesh>& eyes,
                                    const std::shared_ptr<Mesh>& lids) {
    // `at` throws `std::out_of_range` on an empty list, before anything has been changed.
    const Ref<Object>& character = _characters.at(0);
    character->SetName(name);
    const Ref<AvatarEyeAnimation> face = character->GetComponent<AvatarEyeAnimation>();
    face->animatedEyes->GetComponent<MeshRenderer>()->mesh = eyes;
    face->closedEyes->GetComponent<MeshRenderer>()->mesh = lids;
}

Ref<Renderer> CharacterModelPreview::AnimateEyes(std::string_view name, const Ref<Object>& root, Vec3 offset) {
    Ref<Renderer> closedEyes;
    for (const Ref<Object>& character : _characters) {
        const Ref<AvatarEyeAnimation> face = character->GetComponent<AvatarEyeAnimation>();
        // Entries without eye animation are passed over. If several share the name, each is
        // animated and the last one's eyelids are returned.
        if (!face || character->name() != name) continue;
        face->DuelsScreenAnimateEyes(root, offset);
        closedEyes = face->closedEyes;
    }
    return closedEyes;
}

void CharacterModelPreview::ToggleEyesVisibility(bool active) {
    _eyes->SetActive(active);
}

}  // namespace dashmere
