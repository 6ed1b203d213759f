#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Label;
}

namespace dashmere {

// One of the buttons of the `AlertDialog`.
class AlertButton final : public engine::Component {
public:
    static void Describe(engine::Fields<AlertButton>& fields);

    // Takes its text and its share of the row, or hides when there are too few texts.
    void Show(const std::vector<std::string>& texts, float rowWidth);

private:
    void OnClick();

    int index = 0;
    engine::Ref<engine::Label> label;
    engine::Ref<engine::Object> plate;
};

// Draws the device's native alerts over everything else, since a desktop window has none of its own.
class AlertDialog final : public engine::Component {
public:
    static void Describe(engine::Fields<AlertDialog>& fields);

private:
    void OnCreate() override;
    void ShowCurrentAlert();

    engine::Ref<engine::Object> view;
    engine::Ref<engine::Object> card;
    engine::Ref<engine::Label> title;
    engine::Ref<engine::Label> message;
    std::vector<engine::Ref<AlertButton>> buttons;

    // The height of the card less that of its message.
    float frameHeight = 0;
};

}  // namespace dashmere
