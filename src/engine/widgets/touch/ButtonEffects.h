#pragma once

#include "engine/widgets/Widget.h"

// What a button does to look alive. Each goes on the object that has the touch area.
namespace engine {

// Sinks the button's face while it is pressed.
class ButtonSink final : public Component {
public:
    static void Describe(Fields<ButtonSink>& fields);

    Ref<Object> face;
    Vec2 offset{0, -2};

private:
    void OnDisable() override { OnPress(false); }
    void OnPress(bool isPressed);

    bool _isSunk = false;
};

// Fades a widget to another colour while the button is pressed.
class ButtonColor final : public Component {
public:
    static void Describe(Fields<ButtonColor>& fields);

    // The object of the widget; the button's own when it is not set.
    Ref<Object> target;

    // A finger cannot hover, so `hover` shows only for a pointer that can.
    Color hover;
    Color pressed = Color::Hex(0xC8C8C8);
    float duration = 0.05f;

private:
    void OnStart() override;
    void OnDisable() override;
    void OnHover(bool isOver) { FadeTo(isOver ? hover : _resting); }
    void OnPress(bool isPressed) { FadeTo(isPressed ? pressed : _resting); }
    void FadeTo(Color color);

    Color _resting;
};

// Plays the tweens of one group on an object and its descendants when the button is clicked, the other way each time.
class ButtonTween final : public Component {
public:
    static void Describe(Fields<ButtonTween>& fields);

    void Play(bool forward);

    Ref<Object> target;
    int group = 0;

    // Sent once all of the tweens have finished.
    Ref<Object> eventReceiver;
    std::string callWhenFinished;

private:
    void OnClick();
    Routine ReportFinish();

    bool _isForward = false;
};

}  // namespace engine
