/*
 * Shows questions one at a time from a queue whose front is the one on the screen. Ask appends,
 * ShowQuestion rebuilds the card from the front, and Choose removes the front, shows the next and
 * runs the chosen action. The menu is itself such a question, built from the entries added so far.
 */
#include "sandbox/SandboxPanel.h"

#include <algorithm>

#include "engine/input/InputQueue.h"
#include "engine/scene/Scene.h"
#include "engine/scene/content/Prefabs.h"
#include "engine/widgets/Label.h"
#include "ui/navigation/NavigationButtons.h"

namespace dashmere {

ENGINE_COMPONENT(SandboxPanel);

void SandboxPanel::Describe(engine::Fields<SandboxPanel>& fields) {
    fields.Required("dialog", &SandboxPanel::dialog);
    fields.Required("card", &SandboxPanel::card);
    fields.Required("buttons", &SandboxPanel::buttons);
    fields.Required("buttonPrefab", &SandboxPanel::buttonPrefab);
    fields.Required("titleLabel", &SandboxPanel::titleLabel);
    fields.Required("messageLabel", &SandboxPanel::messageLabel);
    fields.Required("frameHeight", &SandboxPanel::frameHeight);
    fields.Required("buttonPitch", &SandboxPanel::buttonPitch);
    fields.Message("OpenMenu", &SandboxPanel::OpenMenu);
    fields.Message("Choose", &SandboxPanel::Choose);
}

SandboxPanel& SandboxPanel::Instance() {
    if (!engine::SceneInstance<SandboxPanel>()) engine::Prefabs::Instantiate("Sandbox/Panel");
    return *engine::SceneInstance<SandboxPanel>();
}

void SandboxPanel::Ask(std::string title, std::string message, std::vector<Choice> choices) {
    _questions.push_back({std::move(title), std::move(message), std::move(choices)});
    // A size of one means that nothing was showing. Otherwise the question waits until Choose
    // reaches it.
    if (_questions.size() == 1) ShowQuestion();
}

void SandboxPanel::AddMenuEntry(std::string text, std::function<void()> action) {
    _menu.push_back({std::move(text), std::move(action)});
}

void SandboxPanel::OpenMenu() {
    // A copy, so that "Close" is not added to the menu again at each opening.
    std::vector<Choice> choices = _menu;
    choices.push_back({"Close", {}});
    Ask("Sandbox", "The services are simulated, and the saves are kept apart.", std::move(choices));
}

void SandboxPanel::Choose(engine::Object& button) {
    const auto shown = buttons->children();
    // ShowQuestion makes the buttons in the order of the choices, so a button's place among its
    // siblings is its choice's index.
    const auto place = std::ranges::find(shown, engine::Ref<engine::Object>(button)) - shown.begin();
    // Copied, because pop_front destroys the question that holds it.
    const Choice choice = _questions.front().choices.at(place);
    _questions.pop_front();
    ShowQuestion();
    // Runs last, so that an action may call Ask: the answered question is already gone from the
    // queue.
    if (choice.action) choice.action();
}

void SandboxPanel::ShowQuestion() {
    for (const auto& button : buttons->children()) button->Destroy();
    dialog->SetActive(!_questions.empty());
    engine::InputQueue::Instance().isGameCovered = !_questions.empty();
    if (_questions.empty()) return;

    const Question& question = _questions.front();
    titleLabel->SetText(question.title);
    messageLabel->SetText(question.message);

    float height = 0;
    for (const Choice& choice : question.choices) {
        const auto button = buttonPrefab->Instantiate(buttons);
        // With a pitch of 40, three buttons stand at 0, -40 and -80, and the card grows by 120.
        button->SetLocalY(-height);
        button->GetComponent<UIButtonMessageCenter>()->target = object();
        button->GetComponentInChildren<engine::Label>()->SetText(choice.text);
        height += buttonPitch;
    }
    card->SetLocalScale({card->localScale().x, frameHeight + height, 1});
}

}  // namespace dashmere
