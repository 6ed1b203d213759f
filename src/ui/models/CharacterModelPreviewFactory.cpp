/*
 * Builds still character models for menus out of one shared prefab. A request looks up the
 * character's setup, instantiates the prefab, puts on the outfit's meshes and material, sets the
 * face, and then holds the animation at its pose. The lookup is filled when the component is
 * created. The outfit tables have to be handed over before the first request for a known name,
 * since FindOutfit reads them on the way.
 */
#include "ui/models/CharacterModelPreviewFactory.h"

#include "engine/animation/Animation.h"
#include "engine/scene/Scene.h"
#include "ui/models/CharacterModelPreview.h"

namespace dashmere {

using namespace engine;

namespace {

using Setup = CharacterModelPreviewFactory::CharacterModelSetup;
using Outfit = CharacterCustomization::CustomSets;

constexpr int HEAD_LAYER = 10;

// The outfit's material is copied because Tint writes into it, and the original belongs to the
// outfit table that all previews draw on. With no outfit, or one without a material, the setup's
// own is used, which may be null.
std::shared_ptr<Material> BodyMaterial(const Setup& setup, const Outfit* outfit) {
    if (!outfit || !outfit->material) return setup.material;
    std::shared_ptr<Material> material = outfit->material->Copy();
    if (outfit->gradient) outfit->Tint(*material);
    return material;
}

void Show(SkinnedMeshRenderer& renderer, const std::shared_ptr<Mesh>& mesh, const std::shared_ptr<Material>& material) {
    renderer.mesh = mesh;
    // A null material leaves the renderer with the one it already has.
    if (material) renderer.SetSharedMaterial(material);
    renderer.SetEnabled(true);
}

void Dress(Object& model, const Setup& setup, const Outfit* outfit) {
    const std::shared_ptr<Material> material = BodyMaterial(setup, outfit);
    for (const Ref<SkinnedMeshRenderer>& renderer : model.GetComponentsInChildren<SkinnedMeshRenderer>()) {
        if (renderer->name() == "renderer") Show(*renderer, setup.mesh, material);
        if (renderer->name() != "CustomMesh") continue;
        if (outfit && outfit->skinnedMesh) {
            Show(*renderer, outfit->skinnedMesh, outfit->ExtraMeshMaterial(material));
        } else {
            renderer->SetEnabled(false);
        }
    }
}

void Freeze(Animation& animation, const Setup& setup) {
    animation.AddClip(setup.animationClip, CharacterModelPreviewFactory::POSE_CLIP);
    animation.Play(CharacterModelPreviewFactory::POSE_CLIP);
    // At speed 0 the clip stays on its frame but still poses the model.
    animation.State(CharacterModelPreviewFactory::POSE_CLIP)->speed = 0;

    animation.AddClip(setup.headRotationAnimationClip, CharacterModelPreviewFactory::HEAD_CLIP);
    AnimationState& head = *animation.State(CharacterModelPreviewFactory::HEAD_CLIP);
    // On its own higher layer and at full weight, the head clip wins over the pose on the bones it
    // moves. Play started just the pose clip, so this state is enabled by hand.
    head.layer = HEAD_LAYER;
    head.weight = 1;
    head.speed = 0;
    head.enabled = true;

    // A preview may be built after this frame's animation has run.
    animation.Sample();
}

}  // namespace

ENGINE_COMPONENT(CharacterModelPreviewFactory);

void CharacterModelPreviewFactory::CharacterModelSetup::Describe(Fields<CharacterModelSetup>& fields) {
    fields.Required("name", &Setup::name);
    fields.Optional("material", &Setup::material);
    fields.Required("mesh", &Setup::mesh);
    fields.Required("eyes", &Setup::eyes);
    fields.Required("lids", &Setup::lids);
    fields.Required("animationClip", &Setup::animationClip);
    fields.Required("headRotationAnimationClip", &Setup::headRotationAnimationClip);
}

void CharacterModelPreviewFactory::Describe(Fields<CharacterModelPreviewFactory>& fields) {
    fields.Required("characterModelPreviewPrefab", &CharacterModelPreviewFactory::characterModelPreviewPrefab);
    fields.Required("characters", &CharacterModelPreviewFactory::characters);
}

CharacterModelPreviewFactory& CharacterModelPreviewFactory::Instance() {
    return *SceneInstance<CharacterModelPreviewFactory>();
}

Ref<Object> CharacterModelPreviewFactory::GetCharacterModelPreview(std::string_view name, int version) const {
    const Setup* setup = name2character.FindOrReport(name);
    if (!setup) return nullptr;

    Ref<Object> model = characterModelPreviewPrefab->Instantiate();
    Dress(*model, *setup, FindOutfit(setup->name, version));
    model->GetComponent<CharacterModelPreview>()->SetFace(setup->name, setup->eyes, setup->lids);
    Freeze(*model->GetComponentInChildren<Animation>(), *setup);
    return model;
}

// An opponent's outfit comes from the server, so one that the character does not have falls back to the default.
const Outfit* CharacterModelPreviewFactory::FindOutfit(const std::string& name, int version) const {
    // An empty list counts as no outfit, since even the fallback to index 0 would be out of range.
    const auto& table = characterCustomization->customSetLookupTable;
    const auto found = table.find(name);
    if (found == table.end() || found->second.empty()) return nullptr;
    // With two outfits, version 1 gives the second, while 2 and -1 both give the first. The
    // pointer leads into the table, so it holds only while that list is unchanged.
    return &found->second[version >= 0 && version < std::ssize(found->second) ? version : 0];
}

}  // namespace dashmere
