#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Label;
}  // namespace engine

namespace dashmere {

// The sandbox on the screen, over the whole game: the mark that says that nothing here is real, the menu behind that
// mark, and the questions with which a simulated service lets the player choose how it answers.
class SandboxPanel final : public engine::Component {
public:
    struct Choice {
        std::string text;
        std::function<void()> action;
    };

    static void Describe(engine::Fields<SandboxPanel>& fields);

    // Puts it on the screen the first time.
    static SandboxPanel& Instance();

    // Questions wait their turn, and the game gets no keys or swipes while one is up. A choice needs no action.
    void Ask(std::string title, std::string message, std::vector<Choice> choices);

    void AddMenuEntry(std::string text, std::function<void()> action);

private:
    struct Question {
        std::string title;
        std::string message;
        std::vector<Choice> choices;
    };

    void OnCreate() override { object().KeepAcrossScenes(); }
    void OpenMenu();
    void Choose(engine::Object& button);
    void ShowQuestion();

    engine::Ref<engine::Object> dialog, card, buttons, buttonPrefab;
    engine::Ref<engine::Label> titleLabel, messageLabel;

    // The card's height without its buttons, and what each of them adds.
    float frameHeight = 0;
    float buttonPitch = 0;

    std::deque<Question> _questions;
    std::vector<Choice> _menu;
};

}  // namespace dashmere
