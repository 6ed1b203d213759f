/*
 * Ties interface units to the screen by a fixed height, from which the width follows by the
 * screen's proportions. At a height of 480, a 1280 by 960 screen is 640 by 480 units, from -320
 * and -240.
 */
#include "engine/widgets/layout/WidgetRoot.h"

#include "engine/device/Screen.h"
#include "engine/render/Camera.h"

namespace engine {

ENGINE_COMPONENT(WidgetRoot);

void WidgetRoot::Describe(Fields<WidgetRoot>& fields) {
    fields.Optional("manualHeight", &WidgetRoot::_manualHeight);
}

void WidgetRoot::SetManualHeight(int height) {
    _manualHeight = height;
    FitCameras();
}

Rect WidgetRoot::screenRect() const {
    const Vec2 size = Screen::Size() * (static_cast<float>(_manualHeight) / Screen::Size().y);
    return {-size.x / 2, -size.y / 2, size.x, size.y};
}

void WidgetRoot::FitCameras() {
    // Inactive cameras are included, as switching one on later does not bring it here.
    for (const Ref<Camera>& camera : object().GetComponentsInChildren<Camera>(Inactive::Include)) {
        camera->orthographicSize = static_cast<float>(_manualHeight) / 2;
    }
}

}  // namespace engine
