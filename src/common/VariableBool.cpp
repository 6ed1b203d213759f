/*
 * Derives a flag from the set of its holders and tells subscribers only when the flag flips.
 */
#include "common/VariableBool.h"

namespace dashmere {

void VariableBool::Add(const void* holder) {
    _objects.insert(holder);
    UpdateValue();
}

void VariableBool::Remove(const void* holder) {
    _objects.erase(holder);
    UpdateValue();
}

void VariableBool::Clear() {
    _objects.clear();
    UpdateValue();
}

void VariableBool::UpdateValue() {
    const bool isHeld = !_objects.empty();
    // Adding a second holder, or removing an unknown one, ends here.
    if (isHeld == _value) return;
    _value = isHeld;
    OnChange(isHeld);
}

}  // namespace dashmere
