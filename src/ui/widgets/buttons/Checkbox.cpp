/*
 * Registers a checkbox that keeps no flag: the tick object's active state is the checked state.
 */
#include "ui/widgets/buttons/Checkbox.h"

namespace dashmere {

ENGINE_COMPONENT(Checkbox);

void Checkbox::Describe(engine::Fields<Checkbox>& fields) {
    fields.Required("tick", &Checkbox::tick);
    fields.Message("OnClick", &Checkbox::OnClick);
}

}  // namespace dashmere
