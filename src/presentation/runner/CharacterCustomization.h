#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/meshes/SkinnedMeshRenderer.h"

namespace dashmere {

class TwoGradientToTexture;

// The outfit table: for each character that has outfits, what each of them changes on the model.
class CharacterCustomization final : public engine::Component {
public:
    // One outfit. Every part of it may be left out.
    struct CustomSets {
        static void Describe(engine::Fields<CustomSets>& fields);

        // Bakes `gradient` into the material's "_CustomColorsTex".
        void Tint(engine::Material& target) const;

        // What the extra mesh is drawn with, when the body is drawn with `body`; empty for the mesh's own material.
        std::shared_ptr<engine::Material> ExtraMeshMaterial(const std::shared_ptr<engine::Material>& body) const;

        std::shared_ptr<engine::Material> material;
        engine::Ref<TwoGradientToTexture> gradient;
        std::shared_ptr<engine::Mesh> skinnedMesh;
        std::shared_ptr<engine::Material> customSkinnedMaterial;
        engine::Ref<engine::Renderer> blinkingEyes;
    };

    // One character's outfits, the default one first.
    struct Characters {
        static void Describe(engine::Fields<Characters>& fields);

        std::string name;
        std::vector<CustomSets> customSets;
    };

    static void Describe(engine::Fields<CharacterCustomization>& fields);

    void Initialize();
    void Customize(const std::string& name, int customizedVersion, engine::SkinnedMeshRenderer& model);

    std::vector<Characters> characters;
    std::map<std::string, std::vector<CustomSets>> customSetLookupTable;

    // Shows the extra mesh of an outfit that has one.
    engine::Ref<engine::SkinnedMeshRenderer> customSkinnedMeshRenderer;
};

}  // namespace dashmere
