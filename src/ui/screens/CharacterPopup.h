#pragma once

#include <memory>
#include <optional>

#include "profile/catalogues/Characters.h"
#include "ui/navigation/UIScreen.h"

namespace engine {
class AnimationClip;
}

namespace dashmere {

class CharacterModel;

// A popup with a runner beside its text. The runner lasts until the popup is hidden.
class CharacterPopup : public UIScreen {
protected:
    struct Pose {
        engine::Vec3 rotation{0};
        std::shared_ptr<engine::AnimationClip> clip;
    };

    // Without a pose the runner idles.
    void SetCharacter(Characters::CharacterType character, std::optional<engine::Vec2> offset = {}, float scale = 19,
                      const std::optional<Pose>& pose = {});

    // What its OK and close buttons tell analytics.
    void ReportOk() const;
    void ReportClose() const;

    void OnDisable() override;

    engine::Ref<CharacterModel> characterModel;
};

}  // namespace dashmere
