#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "presentation/runner/CharacterCustomization.h"
#include "ui/models/PreviewSetups.h"

namespace dashmere {

// Builds the light models of the menus that show many characters at once.
class CharacterModelPreviewFactory final : public engine::Component {
public:
    // The states of a preview's animation: its pose, and over that the turn of its head.
    static constexpr std::string_view POSE_CLIP = "clip";
    static constexpr std::string_view HEAD_CLIP = "headClip";

    struct CharacterModelSetup {
        static void Describe(engine::Fields<CharacterModelSetup>& fields);

        std::string name;
        // Empty for the mesh's own.
        std::shared_ptr<engine::Material> material;
        std::shared_ptr<engine::Mesh> mesh, eyes, lids;
        std::shared_ptr<engine::AnimationClip> animationClip, headRotationAnimationClip;
    };

    static void Describe(engine::Fields<CharacterModelPreviewFactory>& fields);
    static CharacterModelPreviewFactory& Instance();

    // A new model, frozen in its pose and wearing outfit `version`, which belongs to the caller. An unknown name is
    // logged and gives nothing.
    engine::Ref<engine::Object> GetCharacterModelPreview(std::string_view name, int version) const;

    void SetCharacterCustomization(CharacterCustomization& outfits) { characterCustomization = outfits; }

    engine::Ref<CharacterCustomization> characterCustomization;

private:
    void OnCreate() override { name2character.Fill(characters); }

    const CharacterCustomization::CustomSets* FindOutfit(const std::string& name, int version) const;

    engine::Ref<engine::Object> characterModelPreviewPrefab;
    std::vector<CharacterModelSetup> characters;
    PreviewSetups<CharacterModelSetup> name2character;
};

}  // namespace dashmere
