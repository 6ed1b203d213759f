#pragma once

#include <string_view>

#include "common/StringUtility.h"
#include "engine/scene/Object.h"

namespace dashmere {

// Helpers for trees of scene objects.
class TransformUtility {
public:
    // The object itself if its name matches, else the first matching descendant, depth first.
    static engine::Ref<engine::Object> FindChild(engine::Object& object, std::string_view pattern,
                                                 StringUtility::MatchType matchType = StringUtility::MatchType::Is,
                                                 bool ignoreCase = true);

    // Puts the child at the parent's origin, unturned and at scale one.
    static void AddAndResetChild(engine::Object& parent, engine::Object& child);

    static int CountAllChildren(const engine::Object& parent);

    // Sets the flag of the direct children only; their descendants follow them.
    static void SetChildrenActiveRecursively(const engine::Object& parent, bool active);

    static void SetLayerRecursively(engine::Object& object, int layer);

    // On the nearest ancestor that has one, never on the child itself.
    template <class T>
    static engine::Ref<T> GetComponentInParents(const engine::Object& child) {
        return child.parent() ? child.parent()->GetComponentInParents<T>() : nullptr;
    }
};

}  // namespace dashmere
