/*
 * Fits the notebook backdrop to the screen and switches the blurred background on and off with it.
 * Init subscribes AdjustToResolution to resize events. That method either sets the height of two
 * sprites from the layout height or, on the load screen, only moves two anchors in depth.
 */
#include "ui/screens/NotebookScreen.h"

#include "engine/base/Log.h"
#include "engine/device/Screen.h"
#include "engine/widgets/layout/Anchor.h"
#include "engine/widgets/layout/WidgetRoot.h"
#include "ui/navigation/UIScreenController.h"

namespace dashmere {
namespace {

// Taken off the layout height: at a height of 960 the background becomes 876 high and the decal
// 830.
constexpr int PIXELS_OUTSIDE_THE_BACKGROUND = 84;
constexpr int PIXELS_OUTSIDE_THE_DECAL = 130;
constexpr float DEPTH_ON_LOAD_SCREEN = 240;

// The local scale serves as the size, so y takes the height itself while x is kept.
void SetHeight(engine::Object& sprite, int height) {
    sprite.SetLocalScale({sprite.localScale().x, height, 1});
}

}  // namespace

ENGINE_COMPONENT(NotebookScreen);

void NotebookScreen::Describe(engine::Fields<NotebookScreen>& fields) {
    fields.Inherit<UIScreen>();
    fields.Required("blurredBackground", &NotebookScreen::blurredBackground);
    fields.Optional("background", &NotebookScreen::background);
    fields.Optional("decal", &NotebookScreen::decal);
    fields.Required("topDecalAnchor", &NotebookScreen::_topDecalAnchor);
    fields.Required("centerBackrenderAnchor", &NotebookScreen::_centerBackrenderAnchor);
    fields.Optional("isOnLoadScreen", &NotebookScreen::isOnLoadScreen);
}

void NotebookScreen::Init() {
    UIScreen::Init();
    engine::Screen::OnResized().Add(this, &NotebookScreen::AdjustToResolution);
}

void NotebookScreen::Show() {
    UIScreen::Show();
    blurredBackground->SetEnabled(true);
}

void NotebookScreen::Hide() {
    UIScreen::Hide();
    blurredBackground->SetEnabled(false);
}

void NotebookScreen::AdjustToResolution() {
    // Without a controller there is no root to ask for a height, so this check has to come before
    // the Instance() call below.
    if (!UIScreenController::isInstanced()) isOnLoadScreen = true;
    if (isOnLoadScreen) {
        engine::Log::Info("IS on LoadScene");
        return ScaleForLoadScene();
    }
    // Both fields are optional, and if either is null neither sprite is resized.
    if (!background || !decal) return engine::Log::Info("Set background and decal in NotebookScreen. They are null!");
    const int layoutHeight = UIScreenController::Instance().root->manualHeight();
    SetHeight(*background, layoutHeight - PIXELS_OUTSIDE_THE_BACKGROUND);
    SetHeight(*decal, layoutHeight - PIXELS_OUTSIDE_THE_DECAL);
}

void NotebookScreen::ScaleForLoadScene() {
    engine::Log::Info("Scale for load scene------>>>");
    _topDecalAnchor->object().SetLocalZ(DEPTH_ON_LOAD_SCREEN);
    _centerBackrenderAnchor->object().SetLocalZ(DEPTH_ON_LOAD_SCREEN);
    _topDecalAnchor->Apply();
}

}  // namespace dashmere
