#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Animation.h"
#include "ui/models/PreviewSetups.h"

namespace dashmere {

// Builds boards for the menus, on their own or under a runner. An unknown model name is logged and changes nothing.
class HoverboardModelPreviewFactory final : public engine::Component {
public:
    struct HoverboardModelSetup {
        static void Describe(engine::Fields<HoverboardModelSetup>& fields);

        std::string name;
        engine::Vec3 eulerAngles{0};
        float menuYPosition = 0;
        // What the runner does on getting the board, and from then on.
        std::shared_ptr<engine::AnimationClip> clipHangtime, clipRun;
        engine::Ref<engine::Object> hoverboardPrefab;
    };

    static void Describe(engine::Fields<HoverboardModelPreviewFactory>& fields);
    static HoverboardModelPreviewFactory& Instance();

    // A new holder, which belongs to the caller, whose only child is the board, turned and raised for display.
    engine::Ref<engine::Object> GetHoverboardModelPreview(std::string_view name) const;
    engine::Quat GetHoverboardDefaultRotation(std::string_view name) const;

    // Replaces `board` with the named one, and has the runner whom `animation` moves show it off.
    void SelectHoverboard(std::string_view name, engine::Ref<engine::Object>& board,
                          engine::Animation& animation) const;

private:
    void OnCreate() override { name2character.Fill(hoverboards); }

    std::vector<HoverboardModelSetup> hoverboards;
    PreviewSetups<HoverboardModelSetup> name2character;
};

}  // namespace dashmere
