/*
 * Fits the interface to the screen in several independent steps. RootScaler sets the height of the
 * layout and UICameraScreenClipping the camera's share of the screen, and both work them out again
 * on each resize. ResolutionSetup redirects shared atlases and fonts to the set for the device,
 * while the smaller components adjust one object when they start. RootScaler and ResolutionSetup
 * ask for an early place in the creation order, so that others can build on their results.
 */
#include "ui/layout/ScreenFitting.h"

#include <algorithm>

#include "common/device/DeviceInfo.h"
#include "engine/base/Log.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/layout/WidgetRoot.h"
#include "engine/widgets/motion/Tween.h"
#include "ui/navigation/UIScreen.h"
#include "ui/navigation/UIScreenController.h"

namespace dashmere {
namespace {

using engine::Screen;

constexpr float LAYOUT_WIDTH = 320;
constexpr int LEAST_LAYOUT_HEIGHT = 480;
constexpr float BAND_WIDTH = 300;
const engine::Vec3 TWICE{2, 2, 1};

// A tween's ends are in the same space as the object's position and scale. Once those are doubled,
// the ends must follow, or the animation would bring back the old values.
template <class Tween>
void DoubleEndsOf(const engine::Object& object) {
    const auto tween = object.GetComponent<Tween>();
    if (!tween) return;
    tween->from *= TWICE;
    tween->to *= TWICE;
}

}  // namespace

ENGINE_COMPONENT(RootScaler);
ENGINE_COMPONENT(UICameraScreenClipping);
ENGINE_COMPONENT(ResolutionSetup);
ENGINE_COMPONENT(GenericResolutionSwitchHelper);
ENGINE_COMPONENT(CenterAnchor);
ENGINE_COMPONENT(UIScale);

void RootScaler::OnCreate() {
    Fit();
    Screen::OnResized().Add(this, &RootScaler::Fit);
}

void RootScaler::Fit() {
    const auto myUIRoot = GetComponent<engine::WidgetRoot>();
    if (!UIScreen::IsScreenHeightOutOfProportion()) {
        myUIRoot->SetManualHeight(LEAST_LAYOUT_HEIGHT);
    } else if (Screen::Height() > LEAST_LAYOUT_HEIGHT) {
        // Divides by the pixels in one unit of width. A tall screen of 640 by 1136 has 2 pixels to
        // a unit and gets a height of 568; fractions are cut off. Tall screens of 480 pixels or
        // fewer keep the height that the root already had.
        myUIRoot->SetManualHeight(static_cast<int>(Screen::Size().y / (Screen::Size().x / LAYOUT_WIDTH)));
    }
}

void UICameraScreenClipping::OnStart() {
    if (!GetComponent<engine::Camera>()) {
        return engine::Log::Error("The UICameraScreenClipping script is not attached to a Camera");
    }
    CalculateClipping();
    Screen::OnResized().Add(this, &UICameraScreenClipping::CalculateClipping);
}

void UICameraScreenClipping::CalculateClipping() {
    if (!UIScreenController::Instance().root) engine::Log::Error("UIRoot not set in UIScreenController");
    // Whole-number arithmetic, so the multiplication has to come first: 640 * 480 / 960 is 320,
    // whereas 640 / 960 would already be 0.
    const int layoutWidth = Screen::Width() * LEAST_LAYOUT_HEIGHT / Screen::Height();
    const float share = UIScreen::IsScreenHeightOutOfProportion() ? 1 : BAND_WIDTH / static_cast<float>(layoutWidth);
    engine::Rect& viewport = GetComponent<engine::Camera>()->viewport;
    // Viewport values are shares of the screen. For a layout 320 wide the share is 300 / 320 =
    // 0.9375, which leaves 0.03125 on either side.
    viewport.x = (1 - share) / 2;
    viewport.width = share;
}

void ResolutionSetup::Describe(engine::Fields<ResolutionSetup>& fields) {
    fields.Optional("usedAtlasses", &ResolutionSetup::usedAtlasses);
    fields.Optional("lowResAtlasses", &ResolutionSetup::lowResAtlasses);
    fields.Optional("highResAtlasses", &ResolutionSetup::highResAtlasses);
    fields.Optional("usedFonts", &ResolutionSetup::usedFonts);
    fields.Optional("lowResFonts", &ResolutionSetup::lowResFonts);
    fields.Optional("highResFonts", &ResolutionSetup::highResFonts);
}

void ResolutionSetup::OnCreate() {
    // Done before the checks that may return early, because OnDisable reads one saved entry for
    // each used atlas.
    for (const auto& atlas : usedAtlasses) _editorAtlases.push_back(atlas->replacement());
    // The lists are parallel: the same index means the same atlas or font at either resolution.
    if (lowResAtlasses.size() != highResAtlasses.size())
        return engine::Log::Error("Low res and high res atlasses do not fit!");
    if (lowResFonts.size() != highResFonts.size()) return engine::Log::Error("Low res and high res fonts do not fit!");

    const bool isHighres = DeviceInfo::Instance().isHighres;
    ReplaceFonts(isHighres ? highResFonts : lowResFonts);
    const std::vector<std::string>& atlasNames = isHighres ? highResAtlasses : lowResAtlasses;
    // Only pairs that exist are handled; used atlases beyond the list of names keep the
    // replacement they had.
    for (std::size_t i = 0; i < std::min(usedAtlasses.size(), atlasNames.size()); ++i) {
        usedAtlasses[i]->SetReplacement(engine::Atlas::Load(atlasNames[i]));
    }
}

// Atlases and fonts are shared objects that can outlive this component, so the redirection is
// undone here: fonts go to the low-resolution set, atlases to what they pointed at before.
void ResolutionSetup::OnDisable() {
    ReplaceFonts(lowResFonts);
    for (std::size_t i = 0; i < usedAtlasses.size(); ++i) usedAtlasses[i]->SetReplacement(_editorAtlases[i]);
}

void ResolutionSetup::ReplaceFonts(const Fonts& replacements) const {
    for (std::size_t i = 0; i < std::min(usedFonts.size(), replacements.size()); ++i) {
        usedFonts[i]->SetReplacement(replacements[i]);
    }
}

// Remembers each label with its old font for ResetFontResolution. The record starts afresh on each
// call, so take one switch back before making the next. Labels on inactive objects are included,
// as they may be shown later.
void ResolutionSetup::SwitchFontResolution() {
    _switchedLabels.clear();
    for (const auto& tree : engine::Scene::Current().topLevelObjects()) {
        for (const auto& label : tree->GetComponentsInChildren<engine::Label>(engine::Inactive::Include)) {
            const auto low = std::ranges::find(lowResFonts, label->font());
            if (low == lowResFonts.end()) continue;
            engine::Log::Info("Switching to high res font now!");
            _switchedLabels.emplace_back(label, *low);
            label->SetFont(highResFonts.at(static_cast<std::size_t>(low - lowResFonts.begin())));
        }
    }
}

void ResolutionSetup::ResetFontResolution() {
    engine::Log::Info("Resetting fonts");
    for (const auto& [label, font] : _switchedLabels) {
        // The reference is tested because a label may have been destroyed since the switch.
        if (label) label->SetFont(font);
    }
}

void GenericResolutionSwitchHelper::Describe(engine::Fields<GenericResolutionSwitchHelper>& fields) {
    fields.Required("highResName", &GenericResolutionSwitchHelper::highResName);
}

void GenericResolutionSwitchHelper::Init() {
    // The flag is set on the first call whatever the device, so calling Init by hand before
    // OnStart does not double the sizes twice.
    if (std::exchange(_inited, true) || !DeviceInfo::Instance().isHighres) return;
    GetComponent<engine::Sprite>()->SetSpriteName(highResName);
    // The parent's scale is overwritten, not multiplied. Under a parent of scale 1, a sprite of
    // size 50 at 30 becomes 100 at 60, and half of that is what it was on the screen. The z of
    // TWICE is 1, so depth stays the same.
    object().parent()->SetLocalScale(1.0f / TWICE);
    object().SetLocalScale(object().localScale() * TWICE);
    object().SetLocalPosition(object().localPosition() * TWICE);
    DoubleEndsOf<engine::TweenScale>(object());
    DoubleEndsOf<engine::TweenPosition>(object());
    if (GetComponent<engine::TweenTransform>()) {
        engine::Log::Error("TweenTransform used and not handled in resolution switcher.");
    }
}

void CenterAnchor::OnStart() {
    // Reads the height in OnStart, after RootScaler has had its turn in OnCreate. A layout of 480
    // puts the object at 240.
    if (useY) object().SetLocalY(static_cast<float>(UIScreenController::Instance().root->manualHeight()) / 2);
}

void UIScale::OnStart() {
    if (DeviceInfo::Instance().formFactor != DeviceInfo::FormFactor::iPad) return;
    object().SetLocalScale(engine::Vec3(iPadSize, object().localScale().z));
}

}  // namespace dashmere
