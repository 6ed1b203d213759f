/*
 * Four small components for panels and scroll views. Two of them round positions each frame, one
 * to whole layout units and one to whole screen pixels, so that content does not rest between
 * them. The third keeps a panel refreshing for a few frames before it is marked static, and the
 * last passes the place of a tap on to another object.
 */
#include "ui/layout/PanelHelpers.h"

#include "engine/base/Log.h"
#include "engine/device/Screen.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/layout/WidgetRoot.h"
#include "engine/widgets/motion/ScrollView.h"
#include "engine/widgets/motion/Spring.h"
#include "engine/widgets/touch/TouchRouter.h"

namespace dashmere {

ENGINE_COMPONENT(PanelPixelFix);
ENGINE_COMPONENT(ScrollPanelPixelPerfect);
ENGINE_COMPONENT(UIPanelStaticDelayer);
ENGINE_COMPONENT(UIScrollClick);

void PanelPixelFix::Describe(engine::Fields<PanelPixelFix>& fields) {
    fields.Optional("panel", &PanelPixelFix::panel);
}

void PanelPixelFix::LateUpdate() {
    if (!panel) return;
    const engine::Vec3 position = panel->object().localPosition();
    // Halves go to the even neighbour: 10.5 becomes 10 and 11.5 becomes 12. The depth in z is left
    // as it was.
    panel->object().SetLocalPosition(engine::Vec3(glm::roundEven(engine::Vec2(position)), position.z));
    panel->clipRange = glm::roundEven(panel->clipRange);
}

// A spring's last steps are smaller than a pixel, so snapping would keep it from ever arriving.
void ScrollPanelPixelPerfect::Update() {
    const auto spring = GetComponent<engine::Spring>();
    if (spring && spring->enabled()) return;

    const auto root = object().GetComponentInParents<engine::WidgetRoot>();
    // Screen pixels to one layout unit. At 960 pixels and an active height of 480 it is 2, so a y
    // of 10.3 is 20.6 pixels, rounds to 21, and the view moves by 0.2 to 10.5.
    const float pixelFactor = engine::Screen::Size().y / static_cast<float>(root->activeHeight());
    const float y = object().localPosition().y;
    GetComponent<engine::ScrollView>()->MoveRelative({0, glm::roundEven(y * pixelFactor) / pixelFactor - y, 0});
}

void UIPanelStaticDelayer::Describe(engine::Fields<UIPanelStaticDelayer>& fields) {
    fields.Optional("framesToWait", &UIPanelStaticDelayer::framesToWait);
    fields.Optional("refreshOnEnable", &UIPanelStaticDelayer::refreshOnEnable);
}

// The panel is taken by value because the routine outlives the call that starts it. With 2 frames
// it refreshes, waits, refreshes, waits and then marks the panel; with 0 it marks it at once.
engine::Routine UIPanelStaticDelayer::SetStaticDelayed(int delayFrames, engine::Ref<engine::Panel> panel) {
    for (int frame = 0; frame < delayFrames; ++frame) {
        panel->Refresh();
        co_await engine::NextFrame();
    }
    panel->widgetsAreStatic = true;
}

void UIPanelStaticDelayer::OrderStaticDelay() {
    const auto panel = GetComponent<engine::Panel>();
    // Must come before the routine starts, as a delay of 0 sets the flag again straight away.
    panel->widgetsAreStatic = false;
    Start(SetStaticDelayed(framesToWait, panel));
}

void UIPanelStaticDelayer::OnCreate() {
    if (!GetComponent<engine::Panel>()) return engine::Log::Warning("UIPanelStaticDelayer is not set on a Panel");
    if (framesToWait < 0) return engine::Log::Warning("UIPanelStaticDelayer.framesToWait can not be less than 0");
    OrderStaticDelay();
    // Reached only when both checks pass, so after a warning OnEnable does not order a delay
    // either.
    inited = true;
}

void UIPanelStaticDelayer::OnEnable() {
    if (refreshOnEnable && inited) OrderStaticDelay();
}

void UIScrollClick::Describe(engine::Fields<UIScrollClick>& fields) {
    fields.Required("target", &UIScrollClick::target);
    fields.Message("OnClick", &UIScrollClick::OnClick);
}

void UIScrollClick::OnClick() {
    // The position is read while the click is being handled, and goes along with the message.
    target->Send("ScrollClicked", engine::TouchRouter::Instance().currentPosition());
}

}  // namespace dashmere
