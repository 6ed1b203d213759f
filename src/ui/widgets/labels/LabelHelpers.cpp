/*
 * Helps labels and panels with three separate components: one copies a label's text into a shadow
 * label, one shortens a text that is too long, and one fills a panel. The shadow is refreshed at
 * start and on a colour change, and in each frame only if updateDynamically is set; otherwise a
 * new text needs a call to UpdateText. The limiter works once, at start, so a text set later is
 * not shortened.
 */
#include "ui/widgets/labels/LabelHelpers.h"

#include "engine/base/Log.h"

namespace dashmere {
namespace {

constexpr std::string_view ELLIPSIS = "...";

// Removes one whole UTF-8 character, so that no broken sequence is left: first the continuation
// bytes, 10xxxxxx, then the byte that leads them. For the bytes C3 A9 the loop takes A9 and the
// last line C3. An empty text stays empty.
void DropLastCharacter(std::string& text) {
    const auto continuesCharacter = [](char byte) { return (byte & 0xC0) == 0x80; };
    while (!text.empty() && continuesCharacter(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

}  // namespace

ENGINE_COMPONENT(UITextShadowHelper);
ENGINE_COMPONENT(UILabelLimiter);
ENGINE_COMPONENT(UIDynamicContent);

void UITextShadowHelper::Describe(engine::Fields<UITextShadowHelper>& fields) {
    fields.Optional("shadowLabel", &UITextShadowHelper::shadowLabel);
    fields.Optional("frontColor", &UITextShadowHelper::frontColor);
    fields.Optional("shadowColor", &UITextShadowHelper::shadowColor);
    fields.Optional("shadowOffset", &UITextShadowHelper::shadowOffset);
    fields.Optional("updateDynamically", &UITextShadowHelper::updateDynamically);
}

void UITextShadowHelper::UpdateText() {
    const auto front = GetComponent<engine::Label>();
    // A label used as its own shadow would take the shadow's colour and move by the offset at each
    // update, so the reference is dropped.
    if (shadowLabel == front) {
        engine::Log::Error("front and shadow label are the same!");
        shadowLabel = nullptr;
    }
    if (!shadowLabel) return;

    front->SetColor(frontColor);
    front->effectColor = shadowColor;
    shadowLabel->SetText(front->text());
    shadowLabel->SetColor(shadowColor);
    if (shadowLabel->depth() != front->depth() - 1) shadowLabel->SetDepth(front->depth() - 1);
    shadowLabel->object().SetName(name() + "Shadow");
    shadowLabel->object().SetLocalPosition(object().localPosition() + shadowOffset);
}

void UITextShadowHelper::SetShadowColor(engine::Color front, engine::Color shadow) {
    frontColor = front;
    shadowColor = shadow;
    UpdateText();
}

void UITextShadowHelper::Update() {
    if (updateDynamically) UpdateText();
}

void UITextShadowHelper::ShowShadow(bool shown) {
    // If the shadow sat on this same object, hiding it would switch off the front label and this
    // component too.
    if (shadowLabel && &shadowLabel->object() != &object()) shadowLabel->object().SetActive(shown);
}

void UILabelLimiter::OnCreate() {
    _label = GetComponent<engine::Label>();
    if (!_label) engine::Log::Error("UILabelLimiter is not on an object with a label: {}", object().Path());
}

void UILabelLimiter::OnStart() {
    if (!_label) return;
    std::string fitted = _label->processedText();
    if (fitted == _label->text()) return;
    // Makes room for the dots by giving up as many characters as there are dots: "Hello wor"
    // becomes "Hello ...". A fitted text of three characters or fewer ends up as the dots alone.
    for (std::size_t i = 0; i < ELLIPSIS.size(); ++i) DropLastCharacter(fitted);
    _label->SetText(fitted.append(ELLIPSIS));
}

void UIDynamicContent::Describe(engine::Fields<UIDynamicContent>& fields) {
    fields.Required("PanelElements", &UIDynamicContent::PanelElements);
}

void UIDynamicContent::OnStart() {
    for (const auto& element : PanelElements) element->Instantiate(object());
    // Sent last, once every element has been instantiated.
    object().Broadcast("CreatePanel");
}

}  // namespace dashmere
