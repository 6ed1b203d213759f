/*
 * Registers the rank banner as a component and adds three optional parts to the fields it
 * inherits, so that a prefab may lack them.
 */
#include "social/widgets/UISlideInRankHelper.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

namespace dashmere {

ENGINE_COMPONENT(UISlideInRankHelper);

void UISlideInRankHelper::Describe(engine::Fields<UISlideInRankHelper>& fields) {
    fields.Inherit<UISlideIn>();
    fields.Optional("line2", &UISlideInRankHelper::line2);
    fields.Optional("medal", &UISlideInRankHelper::medal);
    fields.Optional("romanNumber", &UISlideInRankHelper::romanNumber);
}

}  // namespace dashmere
