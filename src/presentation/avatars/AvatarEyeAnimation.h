#pragma once

#include <memory>

#include "engine/render/Renderer.h"
#include "presentation/avatars/ModelScreen.h"

namespace dashmere {

// Makes a character in the menus blink, and look about near a point that depends on the screen. The pupils move by
// shifting the eyes' texture, and come back to the middle while the head is turned too far away.
class AvatarEyeAnimation final : public engine::Component {
public:
    static void Describe(engine::Fields<AvatarEyeAnimation>& fields);

    void AnimateEyes(ModelScreen modelScreen);
    void DuelsScreenAnimateEyes(const engine::Ref<engine::Object>& root, engine::Vec3 offset);
    void StopAnimatingEyes() { animate = false; }
    void ForceBlink() { ScheduleBlink(0); }
    void ResetEyes();

    engine::Ref<engine::Renderer> closedEyes;
    engine::Ref<engine::Renderer> animatedEyes;

private:
    void OnStart() override;
    void Update() override;
    void OnDestroy() override;

    void PlaceFocus(const engine::Ref<engine::Object>& parent, engine::Vec3 position);
    engine::Vec3 GetFocusPoint() const;
    void ShiftFocusPoint(engine::Vec3 focusPoint);
    void UpdateGetNewFocusPoint();
    void UpdateAnimatedEyes();
    void UpdateEyeBlinking();
    void ScheduleBlink(float wait);

    float blinkTime = 0.1f;
    float blinkWaitTimeMin = 0.6f, blinkWaitTimeMax = 5.7f;
    double blinkWaitEndTime = 0, blinkEndTime = 0;

    // The face looks along this object's -z. The limits are half angles in radians, the multipliers offsets a radian.
    engine::Ref<engine::Object> headboneTransform;
    float shiftEyeHorizontalLimit = 0.5f, shiftEyeVerticalLimit = 0.5f;
    float shiftEyeHorizontalMultiplier = 0.1f, shiftEyeVerticalMultiplier = 0.1f;
    float currentHorizontalLimit = 0, currentVerticalLimit = 0;
    std::shared_ptr<engine::Material> animatedEyesMaterial;

    engine::Ref<engine::Object> targetPosition;
    engine::Ref<engine::Object> testTargetPoint;
    engine::Ref<engine::Object> _duelsScreensPrefab;
    engine::Vec3 characterMenuFocusPointOffset{10, -80, -200};
    engine::Vec3 popupMenuFocusPointOffset{-40, -80, -200};
    engine::Vec3 boardMenuFocusPointOffset{10, -80, -200};
    engine::Vec3 duelsScreenFocusPointOffset{10, -80, -200};

    engine::Vec3 originalPosition{0};
    engine::Vec2 maxLookOffset{10, 10};
    float timeToMoveFocus = 0.04f;
    float timeBetweenFocusShiftMin = 0.02f, timeBetweenFocusShiftMax = 1;
    double endTimeToShift = 0;

    bool animate = false;
    bool useFocuPoint = true;
    bool shiftToFocusBlink = false;
};

}  // namespace dashmere
