/*
 * Places or sizes objects by a container's rectangle. `Apply` brings that rectangle into the space
 * of the object's parent, where local position and scale count, and hands it to the `FitTo` of the
 * concrete rule. Without a parent, or with neither a container nor a root above, the object stays
 * as it is.
 */
#include "engine/widgets/layout/Anchor.h"

#include "engine/widgets/layout/WidgetRoot.h"

namespace engine {

ENGINE_COMPONENT(Anchor);
ENGINE_COMPONENT(Stretch);

void LayoutRule::Describe(Fields<LayoutRule>& fields) {
    fields.Optional("container", &LayoutRule::container);
    fields.Message("Start", &LayoutRule::Apply);
    fields.Message("Update", &LayoutRule::Apply);
}

void LayoutRule::Apply() {
    const Ref<Object> parent = object().parent();
    if (!parent) return;
    if (container) {
        FitTo(TransformRect(container->localRect(), container->object(), *parent));
    } else if (const Ref<WidgetRoot> root = parent->GetComponentInParents<WidgetRoot>()) {
        FitTo(TransformRect(root->screenRect(), root->object(), *parent));
    }
}

void Anchor::Describe(Fields<Anchor>& fields) {
    fields.Inherit<LayoutRule>();
    fields.Optional("side", &Anchor::side);
    fields.Optional("offset", &Anchor::offset);
    fields.Optional("relativeOffset", &Anchor::relativeOffset);
}

void Anchor::FitTo(Rect area) {
    // With x at -400, a width of 800, a fraction of 0.5 and a relative offset of 0.1, x becomes
    // -400 + 800 * 0.6 = 80, plus `offset`.
    const Vec2 place = Vec2(area.x, area.y) + Vec2(area.width, area.height) * (FractionOf(side) + relativeOffset);
    object().SetLocalPosition(Vec3(place + offset, object().localPosition().z));
}

void Stretch::Describe(Fields<Stretch>& fields) {
    fields.Inherit<LayoutRule>();
    fields.Optional("style", &Stretch::style);
    fields.Optional("relativeSize", &Stretch::relativeSize);
    fields.Optional("margin", &Stretch::margin);
}

void Stretch::FitTo(Rect area) {
    const Vec2 wanted = Vec2(area.width, area.height) * relativeSize - margin;
    Vec2 size = object().localScale();
    switch (style) {
        case Style::Both: size = wanted; break;
        case Style::Horizontal: size.x = wanted.x; break;
        case Style::Vertical: size.y = wanted.y; break;
        // The larger ratio fills both sides: 400 by 300, wanted at 800 by 480, doubles to 800 by
        // 600. Neither side may be 0 beforehand.
        case Style::Cover: size *= std::max(wanted.x / size.x, wanted.y / size.y); break;
    }
    object().SetLocalScale(Vec3(size, object().localScale().z));
}

}  // namespace engine
