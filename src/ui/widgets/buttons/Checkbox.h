#pragma once

#include "engine/scene/Component.h"

namespace dashmere {

// A tick that a click puts on and takes off.
class Checkbox final : public engine::Component {
public:
    static void Describe(engine::Fields<Checkbox>& fields);

    bool isChecked() const { return tick->activeSelf(); }

private:
    void OnClick() { tick->SetActive(!isChecked()); }

    engine::Ref<engine::Object> tick;
};

}  // namespace dashmere
