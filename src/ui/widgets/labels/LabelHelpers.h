#pragma once

#include <vector>

#include "engine/widgets/Label.h"

namespace dashmere {

// Keeps a second label behind the one on its object, as its shadow.
class UITextShadowHelper final : public engine::Component {
public:
    static void Describe(engine::Fields<UITextShadowHelper>& fields);

    void UpdateText();
    void UpdateNow() { UpdateText(); }

    // Colours the front label and its shadow, and brings the shadow's text up to date.
    void SetShadowColor(engine::Color front, engine::Color shadow);

    engine::Ref<engine::Label> shadowLabel;
    engine::Color frontColor;
    engine::Color shadowColor{1, 0, 1};
    engine::Vec3 shadowOffset{0};

    // It follows the front label in every frame.
    bool updateDynamically = false;

private:
    void OnEnable() override { ShowShadow(true); }
    void OnStart() override { UpdateText(); }
    void Update() override;
    void OnDisable() override { ShowShadow(false); }
    void ShowShadow(bool shown);
};

// Ends a text that does not fit its label with "...".
class UILabelLimiter final : public engine::Component {
    void OnCreate() override;
    void OnStart() override;

    engine::Ref<engine::Label> _label;
};

// Instantiates its content when it starts.
class UIDynamicContent final : public engine::Component {
public:
    static void Describe(engine::Fields<UIDynamicContent>& fields);

private:
    void OnStart() override;

    std::vector<engine::Ref<engine::Object>> PanelElements;
};

}  // namespace dashmere
