#pragma once

#include <set>

#include "engine/base/Event.h"

namespace dashmere {

// A flag that is true while anyone holds it. Holders are told apart by their address.
class VariableBool {
public:
    using OnChangeDelegate = engine::Event<bool>;

    bool Value() const { return _value; }

    void Add(const void* holder);
    void Remove(const void* holder);
    void Clear();

    OnChangeDelegate OnChange;

private:
    void UpdateValue();

    std::set<const void*> _objects;
    bool _value = false;
};

}  // namespace dashmere
