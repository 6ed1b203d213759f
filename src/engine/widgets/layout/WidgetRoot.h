#pragma once

#include "engine/scene/Component.h"

namespace engine {

// The top of an interface. The screen is `manualHeight` units high there, with the root at its centre: the root sees
// to it that the orthographic cameras below it show just that.
class WidgetRoot final : public Component {
public:
    static void Describe(Fields<WidgetRoot>& fields);

    int manualHeight() const { return _manualHeight; }
    void SetManualHeight(int height);

    // The height that is in use, and the screen in the root's space.
    int activeHeight() const { return _manualHeight; }
    Rect screenRect() const;

    // Has the cameras below it show its height. It does so itself when it is created and when the height changes.
    void FitCameras();

private:
    void OnCreate() override { FitCameras(); }

    int _manualHeight = 480;
};

}  // namespace engine
