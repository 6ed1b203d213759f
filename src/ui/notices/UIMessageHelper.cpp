/*
 * Switches a label on for each message and off again by a routine, which holds the text, squashes
 * its height to nothing, rests and then raises OnFinished, 2 + 0.2 + 0.5 = 2.7 seconds after
 * ShowMessage.
 */
#include "ui/notices/UIMessageHelper.h"

#include "common/motion/pTween.h"
#include "engine/widgets/Label.h"

namespace dashmere {
namespace {

constexpr float NORMAL_SIZE = 23;
constexpr float BIG_SIZE = 34;
constexpr float HOLD_SECONDS = 2;
constexpr float SQUASH_SECONDS = 0.2f;
constexpr float REST_SECONDS = 0.5f;

}  // namespace

ENGINE_COMPONENT(UIMessageHelper);

void UIMessageHelper::Describe(engine::Fields<UIMessageHelper>& fields) {
    fields.Required("label", &UIMessageHelper::_label);
    fields.Optional("shownColor", &UIMessageHelper::shownColor);
}

void UIMessageHelper::OnCreate() {
    _label->SetAlpha(0);
    _label->object().SetActive(false);
}

void UIMessageHelper::ShowMessage(std::string_view text, bool big) {
    // A new message lifts the lasting hide; otherwise SetTemporaryHidden(false) would refuse to
    // bring its label back.
    _wasPermanentlyHidden = false;
    _label->object().SetActive(true);
    _label->SetEnabled(true);
    _label->SetText(text);
    _label->SetColor(shownColor);
    const float size = big ? BIG_SIZE : NORMAL_SIZE;
    _label->object().SetLocalScale({size, size, _label->object().localScale().z});
    Start(FadeOut(), "FadeOut");
}

// Each message that overlaps another squashes the label from the size that it finds, and leaves it at that size.
engine::Routine UIMessageHelper::FadeOut() {
    co_await engine::Seconds(HOLD_SECONDS);
    const engine::Vec3 size = _label->object().localScale();
    co_await pTween::To(SQUASH_SECONDS, 1, 0, [this, size](float share) {
        _label->object().SetLocalScale({size.x, size.y * share, size.z});
    });
    co_await engine::Seconds(REST_SECONDS);
    _label->SetText({});
    _label->object().SetLocalScale(size);
    _label->object().SetActive(false);
    OnFinished();
}

void UIMessageHelper::DisableShowLabel() {
    // An empty label has nothing to hide for good, so a later SetTemporaryHidden(false) may enable
    // it again.
    _wasPermanentlyHidden = !_label->text().empty();
    _label->SetEnabled(false);
}

void UIMessageHelper::SetTemporaryHidden(bool hidden) {
    // Hiding works in either case, showing only while no lasting hide is in force.
    if (hidden || !_wasPermanentlyHidden) _label->SetEnabled(!hidden);
}

}  // namespace dashmere
