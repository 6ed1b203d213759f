/*
 * Reads the interface as it stands between two steps and keeps nothing from one call to the next.
 * Buttons come from the touch areas that TouchRouter knows, each with its names and a point to
 * tap; texts come from the scene's labels and canvases. The results are copies, so they go stale
 * as soon as the session steps.
 */
#include "playtest/Sight.h"

#include <algorithm>

#include "engine/base/text/Text.h"
#include "engine/gui/GuiCanvas.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/layout/Anchor.h"
#include "engine/widgets/motion/ScrollView.h"
#include "engine/widgets/touch/TouchRouter.h"
#include "ui/navigation/NavigationButtons.h"
#include "ui/navigation/UIScreenController.h"

namespace dashmere::playtest {

using namespace engine;

namespace {

// An area with nothing to answer it only blocks touches, or scrolls.
bool IsButton(const TouchArea& area) {
    // One component of another kind is enough: an area with just a widget and a layout rule is no
    // button.
    return std::ranges::any_of(area.object().GetComponents<Component>(), [](const Ref<Component>& each) {
        return !each.As<TouchArea>() && !each.As<Widget>() && !each.As<LayoutRule>() && !each.As<ScrollHandle>();
    });
}

std::vector<std::string> NamesOf(const Object& button) {
    std::vector<std::string> names{button.name()};
    for (const Ref<Label>& label : button.GetComponentsInChildren<Label>()) {
        // Hidden labels give no name. A label that breaks its line between PLAY and NOW gives
        // "PLAY NOW".
        if (label->isVisible()) names.push_back(ReplaceAll(label->ShownText(), "\n", " "));
    }
    const Ref<UIButtonChangeScreen> navigation = button.GetComponent<UIButtonChangeScreen>();
    if (navigation && !navigation->ScreenNameToOpen.empty()) names.push_back(navigation->ScreenNameToOpen);
    return names;
}

}  // namespace

std::vector<Button> ReachableButtons() {
    std::vector<Button> buttons;
    for (const Ref<TouchArea>& area : TouchRouter::Areas()) {
        // Areas without a reachable point are left out, so each entry has a point for a tap.
        const std::optional<Vec2> point = IsButton(*area) ? TouchRouter::ReachablePoint(*area) : std::nullopt;
        if (point) buttons.push_back({NamesOf(area->object()), *point});
    }
    return buttons;
}

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    for (const Ref<Label>& label : Scene::FindAll<Label>()) {
        if (label->isVisible() && !label->text().empty()) texts.push_back(label->ShownText());
    }
    for (const Ref<GuiCanvas>& canvas : Scene::FindAll<GuiCanvas>()) {
        std::ranges::copy(canvas->texts(), std::back_inserter(texts));
    }
    return texts;
}

std::string TopScreen() {
    // Checked first, so that asking does not call Instance before there is a controller.
    return UIScreenController::isInstanced() ? UIScreenController::Instance().GetTopScreenName() : "";
}

std::string TopPopup() {
    return UIScreenController::isInstanced() ? UIScreenController::Instance().GetCurrentPopupName() : "";
}

}  // namespace dashmere::playtest
