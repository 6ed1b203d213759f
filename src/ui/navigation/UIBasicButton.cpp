/*
 * Registers the trigger setting and the three touch messages, whose virtual handlers call Send
 * when the event matches the trigger.
 */
#include "ui/navigation/UIBasicButton.h"

namespace dashmere {

void UIBasicButton::Describe(engine::Fields<UIBasicButton>& fields) {
    fields.Optional("trigger", &UIBasicButton::trigger);
    fields.Message("OnHover", &UIBasicButton::OnHover);
    fields.Message("OnPress", &UIBasicButton::OnPress);
    fields.Message("OnClick", &UIBasicButton::OnClick);
}

}  // namespace dashmere
