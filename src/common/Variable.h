#pragma once

#include <utility>

#include "engine/base/Event.h"

namespace dashmere {

// A value that tells its subscribers when it changes.
template <class T>
class Variable {
public:
    using OnChangeDelegate = engine::Event<T>;

    explicit Variable(T initialValue) : _value(std::move(initialValue)) {}

    const T& Value() const { return _value; }

    void SetValue(const T& value) {
        if (std::exchange(_value, value) != value) FireOnChange();
    }

    // Tells the subscribers the value, changed or not.
    void FireOnChange() const { OnChange(_value); }

    OnChangeDelegate OnChange;

private:
    T _value;
};

}  // namespace dashmere
