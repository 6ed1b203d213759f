#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Panel;
}

namespace dashmere {

// Keeps a panel and its clip range on whole units.
class PanelPixelFix final : public engine::Component {
public:
    static void Describe(engine::Fields<PanelPixelFix>& fields);

private:
    void LateUpdate() override;

    engine::Ref<engine::Panel> panel;
};

// Keeps the scroll view on its object on whole pixels of the screen once it has come to rest.
class ScrollPanelPixelPerfect final : public engine::Component {
    void Update() override;
};

// Marks the panel on its object as static once its widgets have had some frames to settle.
class UIPanelStaticDelayer final : public engine::Component {
public:
    static void Describe(engine::Fields<UIPanelStaticDelayer>& fields);

    static engine::Routine SetStaticDelayed(int delayFrames, engine::Ref<engine::Panel> panel);
    void OrderStaticDelay();

private:
    void OnCreate() override;
    void OnEnable() override;

    int framesToWait = 2;
    bool refreshOnEnable = false;
    bool inited = false;
};

// Tells a screen where its scroll view was tapped, by the message "ScrollClicked".
class UIScrollClick final : public engine::Component {
public:
    static void Describe(engine::Fields<UIScrollClick>& fields);

private:
    void OnClick();

    engine::Ref<engine::Object> target;
};

}  // namespace dashmere
