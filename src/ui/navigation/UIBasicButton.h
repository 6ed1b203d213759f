#pragma once

#include "engine/scene/Component.h"

namespace dashmere {

// A button that does one thing, `Send`, at the touch event that its `trigger` names.
class UIBasicButton : public engine::Component {
public:
    ENGINE_NESTED_ENUM(Trigger, OnClick, OnMouseOver, OnMouseOut, OnPress, OnRelease);

    static void Describe(engine::Fields<UIBasicButton>& fields);

    virtual void OnHover(bool isOver) { SendOn(isOver ? Trigger::OnMouseOver : Trigger::OnMouseOut); }
    virtual void OnPress(bool isPressed) { SendOn(isPressed ? Trigger::OnPress : Trigger::OnRelease); }
    virtual void OnClick() { SendOn(Trigger::OnClick); }
    virtual void Send() {}

    Trigger trigger = Trigger::OnClick;

private:
    void SendOn(Trigger event) {
        if (event == trigger) Send();
    }
};

// The same, but one that is triggered by pressing hears of both the press and the release.
class UIButtonSender : public UIBasicButton {
public:
    using UIBasicButton::Send;

    void OnPress(bool isPressed) override {
        if (trigger == Trigger::OnPress) Send(isPressed);
    }
    virtual void Send([[maybe_unused]] bool isPressed) {}
};

}  // namespace dashmere
