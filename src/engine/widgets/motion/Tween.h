#pragma once

#include "engine/widgets/Widget.h"

namespace engine {

// Moves a value between two ends on real time. It runs while it is live and disables itself at its end, so one whose
// object was deactivated on the way goes on when the object is back.
class Tween : public Component {
public:
    // `Overshoot` goes a little past the end and settles.
    ENGINE_NESTED_ENUM(Easing, Linear, EaseIn, EaseOut, EaseInOut, Overshoot);
    ENGINE_NESTED_ENUM(Style, Once, Loop, PingPong);

    static void Describe(Fields<Tween>& fields);

    // Goes on from where it is, towards `to` or back towards `from`.
    void Play(bool forward = true);
    void Toggle() { Play(_factor <= 0 || (_factor < 1 && !_isForward)); }

    // Jumps to the start, or to any place from 0 to 1, and applies the value there.
    void Reset() { Sample(0); }
    void Sample(float factor);

    float factor() const { return _factor; }
    bool isForward() const { return _isForward; }

    float duration = 1;
    float delay = 0;
    Easing easing = Easing::Linear;
    Style style = Style::Once;

    // Tells the tweens of one object apart for a `ButtonTween`.
    int group = 0;

    // It plays from the start every time its object is activated, as a popup's entrance does.
    bool restartsWithObject = false;

    Event<> onFinished;

    // A message that is sent at the end, too.
    Ref<Object> eventReceiver;
    std::string callWhenFinished;

protected:
    virtual void Apply(float eased) = 0;

    // The object's tween of this class, added if need be, ready to be given its ends and played afresh.
    template <class T>
    static Ref<T> Prepare(Object& object, float seconds) {
        Ref<T> tween = object.GetComponent<T>();
        if (!tween) tween = object.AddComponent<T>();
        tween->Restart(seconds);
        return tween;
    }

private:
    void OnEnable() override;
    void Update() override;
    void Restart(float seconds);
    void Finish();

    float _factor = 0;
    float _waited = 0;
    bool _isForward = true;
    bool _isResting = false;
};

// Each `Begin` plays from the object's present value to `to`.

class TweenPosition final : public Tween {
public:
    static void Describe(Fields<TweenPosition>& fields);
    static Ref<TweenPosition> Begin(Object& object, float seconds, Vec3 to);

    Vec3 from{0}, to{0};

private:
    void Apply(float eased) override { object().SetLocalPosition(glm::mix(from, to, eased)); }
};

class TweenScale final : public Tween {
public:
    static void Describe(Fields<TweenScale>& fields);
    static Ref<TweenScale> Begin(Object& object, float seconds, Vec3 to);

    Vec3 from{1}, to{1};

    // The table that it is in makes room as it grows.
    bool updateTable = false;

private:
    void Apply(float eased) override;
};

// Its ends are angles.
class TweenRotation final : public Tween {
public:
    static void Describe(Fields<TweenRotation>& fields);

    Vec3 from{0}, to{0};

private:
    void Apply(float eased) override { object().SetLocalRotation(Euler(glm::mix(from, to, eased))); }
};

// From the place of one object to that of another.
class TweenTransform final : public Tween {
public:
    static void Describe(Fields<TweenTransform>& fields);

    Ref<Object> from, to;

private:
    void Apply(float eased) override { object().SetPosition(glm::mix(from->position(), to->position(), eased)); }
};

// Colours the widget on its object, or else the first one below it.
class TweenColor final : public Tween {
public:
    static void Describe(Fields<TweenColor>& fields);
    static Ref<TweenColor> Begin(Object& object, float seconds, Color to);

    Color from, to;

private:
    void Apply(float eased) override;
};

// Fades the panel on its object, or else the widget.
class TweenAlpha final : public Tween {
public:
    static void Describe(Fields<TweenAlpha>& fields);

    float from = 1, to = 1;

private:
    void Apply(float eased) override;
};

}  // namespace engine
