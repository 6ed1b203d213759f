#include "common/device/DeviceInfo.h"
#include "support/engine/EngineTest.h"

namespace dashmere {
namespace {

using engine::Vec3;
using UIModelControllerTest = engine::EngineTest;

// A phone's layout has its own place for each anchor; a tablet and the small phone only shrink it, and the other phone
// system leaves it as the scene set it.
TEST_F(UIModelControllerTest, AModelsAnchorFitsItselfToTheDeviceEachTimeItIsEnabled) {
    using enum DeviceInfo::FormFactor;
    const Vec3 SET{1, 2, 3};
    const struct {
        DeviceInfo::FormFactor formFactor;
        const char* anchorType;
        Vec3 position;
        float scale;
    } cases[] = {
        {iPhone, "GameOverAnchor", SET, 2},
        {iPad, "GameOverAnchor", SET, 0.9f},
        {iPhone5, "TutorialPupupAnchor", SET, 0.75f},
        {small, "CharacterAnchor", {-80, -39, 20}, 0.85f},
        {medium, "GameOverAnchor", {-75, 10, 30}, 0.85f},
        {large, "TutorialPupupAnchor", {75, 10, 30}, 0.85f},
    };
    for (const auto& [formFactor, anchorType, position, scale] : cases) {
        engine::Service<DeviceInfo>().formFactor = formFactor;
        const auto anchor = Build(fmt::format(
            "{{position: [1, 2, 3], scale: 2, components: {{UIScaleDown3dModels: {{anchorType: {}}}}}}}", anchorType));
        EXPECT_EQ(anchor->localPosition(), position) << engine::NameOf(formFactor);
        EXPECT_EQ(anchor->localScale(), Vec3(scale)) << engine::NameOf(formFactor);

        anchor->SetActive(false);
        anchor->SetLocalPosition(SET);
        anchor->SetLocalScale(Vec3(2));
        anchor->SetActive(true);
        EXPECT_EQ(anchor->localPosition(), position) << engine::NameOf(formFactor) << ", enabled again";
        EXPECT_EQ(anchor->localScale(), Vec3(scale)) << engine::NameOf(formFactor) << ", enabled again";
    }
}

}  // namespace
}  // namespace dashmere
