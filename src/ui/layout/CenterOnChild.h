#pragma once

#include "engine/scene/Component.h"

namespace engine {
class ScrollView;
}

namespace dashmere {

// Settles a horizontal carousel on one of its cells, which are the children of this object.
class CenterOnChild final : public engine::Component {
public:
    // On the cell that it would coast to.
    void Recenter();

    // Anything but a cell is ignored.
    void CenterOnTransform(const engine::Ref<engine::Object>& cell, bool instant);

    // Springs to the cell that was tapped. True only when that was the centred one already.
    bool CenterOnClosestChildAtPosition(engine::Vec2 screenPosition);

    // Empty until something has been centred.
    engine::Ref<engine::Object> centeredObject() const { return mCenteredObject; }
    void ClearCenterObject() { mCenteredObject = nullptr; }

private:
    void OnEnable() override { Recenter(); }
    void OnDragFinished();

    bool FindScrollView();
    engine::Vec3 WindowCenter() const;
    engine::Ref<engine::Object> CellAt(engine::Vec2 screenPosition) const;
    void MoveTo(const engine::Ref<engine::Object>& cell, bool instant);

    engine::Ref<engine::ScrollView> mDrag;
    engine::Ref<engine::Object> mCenteredObject;
};

}  // namespace dashmere
