/*
 * Shows the device's current alert as a card with a title, a message and a row of buttons. The
 * dialog redraws itself whenever `NativeAlerts` reports a change, and a click goes back there as
 * the index of the button.
 */
#include "app/host/AlertDialog.h"

#include "engine/device/NativeAlerts.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/touch/TouchArea.h"

namespace dashmere {

using engine::NativeAlerts;

ENGINE_COMPONENT(AlertButton);
ENGINE_COMPONENT(AlertDialog);

namespace {

constexpr float BUTTON_GAP = 8;

}  // namespace

void AlertButton::Describe(engine::Fields<AlertButton>& fields) {
    fields.Required("index", &AlertButton::index);
    fields.Required("label", &AlertButton::label);
    fields.Required("plate", &AlertButton::plate);
    fields.Message("OnClick", &AlertButton::OnClick);
}

void AlertButton::Show(const std::vector<std::string>& texts, float rowWidth) {
    // With no texts, a button from index 0 up hides and returns here, before the division by their
    // number.
    object().SetActive(index < std::ssize(texts));
    if (!object().activeSelf()) return;

    // The row is centred on 0 and has gaps only between buttons. With a width of 200 and two
    // texts, the share is 104 and a button 96 wide, with centres at -52 and 52.
    const float share = (rowWidth + BUTTON_GAP) / static_cast<float>(texts.size());
    const engine::Vec2 size(share - BUTTON_GAP, plate->localScale().y);
    object().SetLocalX(share * static_cast<float>(index) + (size.x - rowWidth) / 2);
    plate->SetLocalScale({size, 1});
    GetComponent<engine::TouchArea>()->size = size;
    label->lineWidth = size.x - 2 * BUTTON_GAP;
    label->SetText(texts[index]);
}

void AlertButton::OnClick() {
    NativeAlerts::Instance().Press(index);
}

void AlertDialog::Describe(engine::Fields<AlertDialog>& fields) {
    fields.Required("view", &AlertDialog::view);
    fields.Required("card", &AlertDialog::card);
    fields.Required("title", &AlertDialog::title);
    fields.Required("message", &AlertDialog::message);
    fields.Required("buttons", &AlertDialog::buttons);
    fields.Required("frameHeight", &AlertDialog::frameHeight);
}

void AlertDialog::OnCreate() {
    object().KeepAcrossScenes();
    NativeAlerts::Instance().OnChanged.Add(this, &AlertDialog::ShowCurrentAlert);
    // Covers an alert that was already up before the handler was added.
    ShowCurrentAlert();
}

void AlertDialog::ShowCurrentAlert() {
    const engine::Alert* alert = NativeAlerts::Instance().current();
    if (alert) {
        title->SetText(alert->title);
        message->SetText(alert->message);
        // Comes after the message has its text, because the card takes its height from the
        // message's size.
        card->SetLocalScale({card->localScale().x, frameHeight + message->size().y, 1});
        for (const auto& button : buttons) button->Show(alert->buttons, message->lineWidth);
    }
    view->SetActive(alert != nullptr);
}

}  // namespace dashmere
