#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Font;
class Label;
class Picture;
class Slider;
struct SceneLoad;
}  // namespace engine

namespace dashmere {

// The loading screen: shows a tip and a bar while the game scene loads, and then removes itself.
class LoadLevelCtrl final : public engine::Component {
public:
    static void Describe(engine::Fields<LoadLevelCtrl>& fields);

    // What the bar shows for a load that has come that far. It is slow at first, and full before the end.
    static float fakeProgress(float progress);

    std::string GetTip() const;

private:
    using Fonts = std::vector<std::shared_ptr<engine::Font>>;

    void OnCreate() override;
    void OnStart() override;
    void Update() override;

    void ChooseFonts() const;
    engine::Routine FollowLoading();
    void UnloadSplash();

    engine::Ref<engine::Label> titleTipLabel;
    engine::Ref<engine::Label> tipLabel;
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Picture> splash;
    Fonts usedFonts;
    Fonts lowResFonts;
    Fonts highResFonts;
    std::vector<std::string> tipArray;

    std::shared_ptr<const engine::SceneLoad> _asyncMerge;
    float _progress = 0;
    float _sliderSteps = 1;
};

// Marks the game scene.
class MergeLevelStartHelp final : public engine::Component {};

}  // namespace dashmere
