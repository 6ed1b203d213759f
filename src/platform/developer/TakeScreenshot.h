#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Camera;
}

namespace dashmere {

// On a camera's object. F8 hides and shows the interface, and F9 saves a picture in the data folder. A tiled shot
// freezes the game and saves this camera's view in `scale` by `scale` pictures. No file is ever written over.
class TakeScreenshot final : public engine::Component {
public:
    static void Describe(engine::Fields<TakeScreenshot>& fields);

    int scale = 2;

    // Asks for a tiled shot.
    bool takeScreenshot = false;

    // Left out of every picture, if it is set.
    engine::Ref<engine::Camera> developerCamera;

private:
    void OnStart() override;
    void Update() override;

    void ToggleInterface();
    engine::Routine TakeTiledScreenshot();
    engine::Routine Save(std::string path, int resolutionFactor) const;

    // A path for each suffix, under the first number from `screenshotCount` on that leaves them all free.
    std::vector<std::string> FreePaths(const std::vector<std::string>& suffixes);

    int screenshotCount = 0;
    std::vector<engine::Ref<engine::Camera>> uiCameras;
    bool uiCamerasEnabled = true;
    bool _takingScreenshot = false;
};

}  // namespace dashmere
