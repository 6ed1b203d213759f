#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Anchor;
class Label;
class Widget;
}  // namespace engine

namespace dashmere {

class DuelStage;

// What the duels screen shows in place of its list: why there are no duels, under a pair of silhouettes.
class DuelsNotice final : public engine::Component {
public:
    static void Describe(engine::Fields<DuelsNotice>& fields);

    void ShowCouldNotDownload();
    void ShowNeedToUpdate();

    // The runners would be drawn over a popup.
    void UpdateCharacters();

private:
    struct Look {
        engine::Color vsLabel, splash, charactersBackground;
        bool isPlayerShaded = false;
    };

    void ShowWith(std::string_view message, const Look& look, bool hasUpdateButton);
    void ShowUpdateButton(bool show);

    engine::Ref<engine::Anchor> _anchor;
    engine::Ref<engine::Label> _bottomMessage;
    engine::Ref<engine::Widget> _vsLabel, _splash, _charactersBackground;
    engine::Ref<engine::Object> _updateBtn;
    engine::Ref<DuelStage> _stage;

    Look _look{};
};

}  // namespace dashmere
