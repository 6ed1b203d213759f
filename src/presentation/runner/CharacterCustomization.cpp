/*
 * Turns the configured list of outfits into a lookup by model name, and applies one of them to a
 * model on request. Initialize has to run before Customize, which otherwise finds no names and
 * changes nothing but the extra mesh. It also offers the table to the menus, through a service
 * that remembers which table was registered. Customize works from the body outwards: material,
 * tint, then the extra mesh, whose material can depend on the first two.
 */
#include "presentation/runner/CharacterCustomization.h"

#include <fmt/core.h>

#include "engine/base/Services.h"
#include "presentation/PresentationHooks.h"
#include "world/scenery/theme/TwoGradientToTexture.h"

namespace dashmere {

using namespace engine;

namespace {

struct RegisteredOutfits {
    Ref<CharacterCustomization> table;
};

}  // namespace

ENGINE_COMPONENT(CharacterCustomization);

void CharacterCustomization::CustomSets::Describe(Fields<CustomSets>& fields) {
    fields.Optional("material", &CustomSets::material);
    fields.Optional("gradient", &CustomSets::gradient);
    fields.Optional("skinnedMesh", &CustomSets::skinnedMesh);
    fields.Optional("customSkinnedMaterial", &CustomSets::customSkinnedMaterial);
    fields.Optional("blinkingEyes", &CustomSets::blinkingEyes);
}

void CharacterCustomization::Characters::Describe(Fields<Characters>& fields) {
    fields.Required("name", &Characters::name);
    fields.Required("customSets", &Characters::customSets);
}

void CharacterCustomization::Describe(Fields<CharacterCustomization>& fields) {
    fields.Optional("characters", &CharacterCustomization::characters);
    fields.Optional("customSkinnedMeshRenderer", &CharacterCustomization::customSkinnedMeshRenderer);
}

void CharacterCustomization::CustomSets::Tint(Material& target) const {
    // The baking is done on a temporary copy, so the configured gradient object is left alone.
    // Call this only when `gradient` is set.
    const Ref<Object> maker = gradient->object().Instantiate();
    target.SetTexture("_CustomColorsTex", maker->GetComponent<TwoGradientToTexture>()->Initialize());
    maker->Destroy();
}

std::shared_ptr<Material> CharacterCustomization::CustomSets::ExtraMeshMaterial(
    const std::shared_ptr<Material>& body) const {
    // When the outfit names one material for both, the extra mesh follows what the body really
    // wears, not the configured original.
    return customSkinnedMaterial && customSkinnedMaterial == material ? body : customSkinnedMaterial;
}

// Menu models come and go, so the previews keep the first table, which is the runner's, for as long as it lasts.
void CharacterCustomization::Initialize() {
    for (const auto& [modelName, customSets] : characters) {
        // This also makes Initialize a one-time call: a second run over a filled list would meet
        // its own names and throw.
        if (!customSetLookupTable.emplace(modelName, customSets).second) {
            throw ContentError(fmt::format("the outfit table lists \"{}\" twice", modelName));
        }
    }
    Ref<CharacterCustomization>& registered = Service<RegisteredOutfits>().table;
    auto* menus = FindService<PresentationHooks>();
    // Without menus nothing is registered, so a later table can still take the place.
    if (registered || !menus) return;
    registered = this;
    menus->SetCharacterCustomization(*this);
}

void CharacterCustomization::Customize(const std::string& name, int customizedVersion, SkinnedMeshRenderer& model) {
    // Hidden first, because the previous outfit may have shown it and the returns below would
    // leave it on.
    if (customSkinnedMeshRenderer) customSkinnedMeshRenderer->SetEnabled(false);
    const auto found = customSetLookupTable.find(name);
    if (found == customSetLookupTable.end() || found->second.empty()) return;

    // A character that is swapped in may have fewer outfits than the player's own.
    const bool hasOutfit = customizedVersion >= 0 && customizedVersion < std::ssize(found->second);
    // With two outfits, 0 and 1 are taken as they are, while -1 and 2 both give the default.
    const CustomSets& outfit = found->second[hasOutfit ? customizedVersion : 0];
    if (outfit.material) model.SetSharedMaterial(outfit.material);
    if (outfit.material && outfit.blinkingEyes) outfit.blinkingEyes->SetSharedMaterial(outfit.material);
    if (outfit.gradient) outfit.Tint(*model.material());
    if (!outfit.skinnedMesh) return;

    // Read after the material and the tint have been applied, so that it is the body's final one.
    const std::shared_ptr<Material> extraMaterial = outfit.ExtraMeshMaterial(model.sharedMaterial());
    customSkinnedMeshRenderer->mesh = outfit.skinnedMesh;
    customSkinnedMeshRenderer->SetSharedMaterial(extraMaterial ? extraMaterial : outfit.skinnedMesh->materials().at(0));
    customSkinnedMeshRenderer->SetEnabled(true);
}

}  // namespace dashmere
