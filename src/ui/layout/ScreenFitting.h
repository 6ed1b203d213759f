#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Atlas;
class Font;
class Label;
}  // namespace engine

// Small components that fit the interface to the device's screen.
namespace dashmere {

// Makes the layout 320 units wide on a tall screen, and 480 high on any other.
class RootScaler final : public engine::Component {
public:
    static constexpr int CREATION_ORDER = -50;

private:
    void OnCreate() override;
    void Fit();
};

// On a screen that is not tall, narrows its camera to a centred band of 300 units: the notebook's page.
class UICameraScreenClipping final : public engine::Component {
public:
    void CalculateClipping();

private:
    void OnStart() override;
};

// Points the atlases and fonts that the widgets name at those for the device's resolution.
class ResolutionSetup final : public engine::Component {
public:
    static constexpr int CREATION_ORDER = -50;

    static void Describe(engine::Fields<ResolutionSetup>& fields);

    // Gives every label that has a low-resolution font the high-resolution one, and takes that back.
    void SwitchFontResolution();
    void ResetFontResolution();

private:
    using Fonts = std::vector<std::shared_ptr<engine::Font>>;

    void OnCreate() override;
    void OnDisable() override;
    void ReplaceFonts(const Fonts& replacements) const;

    std::vector<std::shared_ptr<engine::Atlas>> usedAtlasses;
    std::vector<std::string> lowResAtlasses;
    std::vector<std::string> highResAtlasses;
    Fonts usedFonts;
    Fonts lowResFonts;
    Fonts highResFonts;

    std::vector<std::shared_ptr<engine::Atlas>> _editorAtlases;
    std::vector<std::pair<engine::Ref<engine::Label>, std::shared_ptr<engine::Font>>> _switchedLabels;
};

// On a high-resolution device, shows finer art in its sprite's place: twice the size, under a parent of half the scale.
class GenericResolutionSwitchHelper final : public engine::Component {
public:
    static void Describe(engine::Fields<GenericResolutionSwitchHelper>& fields);

    void Init();

private:
    void OnStart() override { Init(); }

    std::string highResName;
    bool _inited = false;
};

// Lifts its object by half the layout's height.
class CenterAnchor final : public engine::Component {
public:
    static void Describe(engine::Fields<CenterAnchor>& fields) { fields.Optional("useY", &CenterAnchor::useY); }

private:
    void OnStart() override;

    bool useY = false;
};

// Gives its object another size on a tablet.
class UIScale final : public engine::Component {
public:
    static void Describe(engine::Fields<UIScale>& fields) { fields.Optional("iPadSize", &UIScale::iPadSize); }

private:
    void OnStart() override;

    engine::Vec2 iPadSize{390, 520};
};

}  // namespace dashmere
