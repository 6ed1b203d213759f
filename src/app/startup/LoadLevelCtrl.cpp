/*
 * Runs the loading screen from its creation to its removal. It holds the menus back through
 * `StartUpLink`, starts the asynchronous load of the game scene, and follows it in a routine that
 * copies the progress into a field once a frame. `Update` draws the bar from that field. When the
 * load is done, the routine releases the menus, and then removes the splash and this object.
 */
#include "app/startup/LoadLevelCtrl.h"

#include "app/LaunchOptions.h"
#include "common/device/DeviceInfo.h"
#include "engine/base/maths/Random.h"
#include "engine/base/text/Numbers.h"
#include "engine/render/materials/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Picture.h"
#include "engine/widgets/Slider.h"
#include "profile/catalogues/Characters.h"
#include "profile/text/Strings.h"
#include "ui/navigation/StartUpLink.h"

namespace dashmere {

ENGINE_COMPONENT(LoadLevelCtrl);
ENGINE_COMPONENT(MergeLevelStartHelp);

namespace {

constexpr const char* GAME_SCENE = "Merge";
constexpr const char* DEVELOPER_SCENE = "Developer";

constexpr float BAR_PACE = 0.5f;
constexpr float BAR_SPURT_START = 0.74f;
constexpr float BAR_SPURT_PACE = 3.7f;

// The real time that the menus are told to wait for while the game loads.
constexpr double FAR_OFF = 99999;

}  // namespace

void LoadLevelCtrl::Describe(engine::Fields<LoadLevelCtrl>& fields) {
    fields.Required("titleTipLabel", &LoadLevelCtrl::titleTipLabel);
    fields.Required("tipLabel", &LoadLevelCtrl::tipLabel);
    fields.Required("slider", &LoadLevelCtrl::slider);
    fields.Required("splash", &LoadLevelCtrl::splash);
    fields.Required("tipArray", &LoadLevelCtrl::tipArray);
    fields.Optional("usedFonts", &LoadLevelCtrl::usedFonts);
    fields.Optional("lowResFonts", &LoadLevelCtrl::lowResFonts);
    fields.Optional("highResFonts", &LoadLevelCtrl::highResFonts);
}

float LoadLevelCtrl::fakeProgress(float progress) {
    // Half pace up to 0.74, where the bar stands at 0.37, then a spurt on top of it. The bar
    // reaches 1 at a progress of 0.89, and the result goes on to about 1.46.
    return progress * BAR_PACE + std::max(progress - BAR_SPURT_START, 0.0f) * BAR_SPURT_PACE;
}

std::string LoadLevelCtrl::GetTip() const {
    return Characters::WithDisplayNames(engine::Random::Pick(tipArray));
}

void LoadLevelCtrl::OnCreate() {
    // The object has to outlast scene changes, because the routine that releases the menus runs on
    // it.
    object().KeepAcrossScenes();
    StartUpLink::Instance().continueTime = FAR_OFF;
}

void LoadLevelCtrl::OnStart() {
    ChooseFonts();
    titleTipLabel->SetText(Strings::Get(StringID::LOAD_LEVEL_CTRL_TIP_MESSAGE));
    tipLabel->SetText(GetTip());
    tipLabel->panel()->Refresh();
    // The bar moves in whole steps, one for each unit of its width. `Update` divides by this
    // number, so the slider must be at least 1 wide.
    _sliderSteps = std::floor(slider->fullWidth());
    // Must be set before the routine starts, which reads it at once.
    _asyncMerge = engine::Scene::Current().LoadAdditiveAsync(GAME_SCENE);
    Start(FollowLoading());
}

void LoadLevelCtrl::Update() {
    slider->SetValue(static_cast<float>(engine::RoundToInt(fakeProgress(_progress) * _sliderSteps)) / _sliderSteps);
}

void LoadLevelCtrl::ChooseFonts() const {
    const Fonts& replacements = DeviceInfo::Instance().isHighres ? highResFonts : lowResFonts;
    // Fonts are paired by position. A replacement list shorter than `usedFonts` makes `at` throw,
    // while an empty `usedFonts` needs no replacements at all.
    for (std::size_t i = 0; i < usedFonts.size(); ++i) usedFonts[i]->SetReplacement(replacements.at(i));
}

engine::Routine LoadLevelCtrl::FollowLoading() {
    while (!_asyncMerge->isDone) {
        _progress = _asyncMerge->progress;
        co_await engine::NextFrame();
    }
    if (engine::Service<LaunchOptions>().developer) engine::Scene::Current().LoadAdditive(DEVELOPER_SCENE);
    // Lifts the wait set in `OnCreate`. The splash stays for one more frame after that and goes
    // only then.
    StartUpLink::Instance().continueTime = 0;
    co_await engine::NextFrame();
    UnloadSplash();
    object().Destroy();
}

void LoadLevelCtrl::UnloadSplash() {
    // The texture is reached through the splash, so it is unloaded before the splash is destroyed.
    // A splash without a texture is just destroyed.
    if (splash->texture) engine::Texture::Unload(splash->texture->name());
    splash->Destroy();
}

}  // namespace dashmere
