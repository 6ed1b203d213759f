/*
 * Declares a screen that fits its backdrop to the layout height, or sets anchor depths instead on
 * the load screen.
 */
#pragma once

#include "ui/navigation/UIScreen.h"

namespace engine {
class Anchor;
}

namespace dashmere {

// The notebook on which the menus lie.
class NotebookScreen final : public UIScreen {
public:
    static void Describe(engine::Fields<NotebookScreen>& fields);

    void Init() override;
    void Show() override;
    void Hide() override;
    void AdjustToResolution() override;

private:
    void ScaleForLoadScene();

    engine::Ref<engine::Widget> blurredBackground;
    engine::Ref<engine::Object> background;
    engine::Ref<engine::Object> decal;
    engine::Ref<engine::Anchor> _topDecalAnchor;
    engine::Ref<engine::Anchor> _centerBackrenderAnchor;
    // May be preset as a field; the class turns it on but never off.
    bool isOnLoadScreen = false;
};

}  // namespace dashmere
