#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "world/scenery/theme/ThemeManager.h"

namespace engine {
class Material;
class Mesh;
class Texture;
}  // namespace engine

namespace dashmere {

class EnvironmentBackground;

// The textures, meshes, colours and horizon of every theme. Renderers draw with its copies of the world's materials,
// so that a change of theme touches only those.
class ThemeAssets final : public engine::Component {
public:
    using MaterialPtr = std::shared_ptr<engine::Material>;
    using Meshes = std::map<std::string, std::shared_ptr<engine::Mesh>>;

    struct TextureMaterialPair {
        static void Describe(engine::Fields<TextureMaterialPair>& fields);

        std::shared_ptr<engine::Texture> texture;
        MaterialPtr material;
    };

    // One theme's.
    struct Assets {
        static void Describe(engine::Fields<Assets>& fields);

        std::string theme;
        std::vector<engine::Ref<engine::Object>> environmentModels;
        std::vector<engine::Ref<engine::Object>> characterModels;
        std::vector<TextureMaterialPair> textureAndMaterials;
        std::vector<engine::Ref<engine::Object>> monumentPrefabs;
        std::vector<engine::Ref<engine::Object>> backgroundPrefabs;

        engine::Color fogColor;
        engine::Color fogGradientTop;
        engine::Color fogGradientBottom;
        float fogGradientOffset = 0;
        engine::Color fogSilhouetteColor;

        // The coins' glow, which fades out over its falloff and is not drawn beyond.
        MaterialPtr glowGold;
        engine::Color glowGoldColor;
        float glowGoldFalloff = 200;

        std::map<MaterialPtr, std::shared_ptr<engine::Texture>> textureAndMaterialLinks;
    };

    // Empty, with an error, when the scene has none.
    static engine::Ref<ThemeAssets> Instance();
    static void Describe(engine::Fields<ThemeAssets>& fields);

    // What to draw with in place of a material that the themes own; null for any other.
    MaterialPtr ReplaceMaterial(const MaterialPtr& source);

    // By name, which is a theme's, an underscore and a rest that is the same in every theme.
    Meshes environmentModelMeshes;
    Meshes characterModelMeshes;

private:
    void OnCreate() override;
    void OnStart() override;

    void Register(Assets& entry);
    MaterialPtr MakePrivateCopy(const MaterialPtr& source);

    void OnChangeTheme(const Theme* theme);
    static void ApplySky(const Assets& entry);
    void ApplyMaterials(const Assets& entry);
    void ResetHorizon(const Assets& entry) const;

    std::vector<Assets> assets;
    engine::Ref<EnvironmentBackground> background;

    // Each renderer of these gets a copy of its own.
    std::vector<MaterialPtr> dynamicChangingMaterials;

    std::map<MaterialPtr, MaterialPtr> original2CloneMaterials;
    std::map<const Theme*, const Assets*> theme2assets;
};

}  // namespace dashmere
