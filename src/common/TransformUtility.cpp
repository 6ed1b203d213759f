/*
 * Searches, counts and changes trees of scene objects; the search and the count go down by
 * recursion, one level per call.
 */
#include "common/TransformUtility.h"

namespace dashmere {

using engine::Object;
using engine::Ref;

Ref<Object> TransformUtility::FindChild(Object& object, std::string_view pattern, StringUtility::MatchType matchType,
                                        bool ignoreCase) {
    if (StringUtility::Match(object.name(), pattern, matchType, ignoreCase)) return object;
    for (int i = 0; i < object.childCount(); ++i) {
        if (Ref<Object> found = FindChild(object.child(i), pattern, matchType, ignoreCase)) return found;
    }
    return nullptr;
}

void TransformUtility::AddAndResetChild(Object& parent, Object& child) {
    // The parent comes first because the local pose is measured from it; the pose kept by this
    // step is overwritten at once.
    child.SetParent(parent, engine::Keep::LocalPose);
    child.SetLocalPose(engine::Vec3(0), engine::NO_ROTATION, engine::Vec3(1));
}

int TransformUtility::CountAllChildren(const Object& parent) {
    int count = parent.childCount();
    // Each child adds its own descendants: two children, one of them with three, make 5. The
    // object itself is not counted.
    for (int i = 0; i < parent.childCount(); ++i) count += CountAllChildren(parent.child(i));
    return count;
}

void TransformUtility::SetChildrenActiveRecursively(const Object& parent, bool active) {
    for (const Ref<Object>& child : parent.children()) child->SetActive(active);
}

void TransformUtility::SetLayerRecursively(Object& object, int layer) {
    object.Visit([layer](Object& each) { each.SetLayer(layer); });
}

}  // namespace dashmere
