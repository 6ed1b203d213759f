#include "common/device/DeviceInfo.h"
#include "engine/device/Screen.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/motion/Tween.h"
#include "support/profile/ProfileTest.h"

namespace dashmere {
namespace {

using ScreenFittingTest = engine::EngineTest;
using MenuFittingTest = ProfileTest;

// On a sharp screen the finer art, drawn at half the scale of its holder, covers the same area as the plain art did,
// and moves as far; elsewhere nothing changes.
TEST_F(ScreenFittingTest, TheFinerArtOfASharpScreenCoversWhatThePlainArtDid) {
    for (const bool isSharp : {false, true}) {
        Relaunch();
        engine::Screen::SetSize(isSharp ? 640 : 320, isSharp ? 960 : 480);
        const auto holder = Build(R"(
            children:
              Board:
                position: [10, 20, 5]
                scale: [100, 50, 1]
                components:
                  Sprite: {sprite: icon_upgrades_hoverboard}
                  GenericResolutionSwitchHelper: {highResName: icon_upgrades_hoverboard_hi}
              Gliding:
                components:
                  Sprite: {sprite: icon_upgrades_hoverboard}
                  TweenPosition: {from: [1, 2, 3], to: [4, 5, 6], duration: 1000}
                  GenericResolutionSwitchHelper: {highResName: icon_upgrades_hoverboard_hi}
              )");
        Step();
        const engine::Object& board = holder->child(0);
        const auto& glide = *holder->child(1).GetComponent<engine::TweenPosition>();
        const float twice = isSharp ? 2 : 1;
        EXPECT_EQ(board.GetComponent<engine::Sprite>()->spriteName(),
                  isSharp ? "icon_upgrades_hoverboard_hi" : "icon_upgrades_hoverboard");
        EXPECT_EQ(holder->localScale(), engine::Vec3(1 / twice, 1 / twice, 1)) << isSharp;
        EXPECT_EQ(board.localPosition(), engine::Vec3(10 * twice, 20 * twice, 5)) << isSharp;
        EXPECT_EQ(board.localScale(), engine::Vec3(100 * twice, 50 * twice, 1)) << isSharp;
        EXPECT_EQ(glide.from, engine::Vec3(1 * twice, 2 * twice, 3)) << isSharp;
        EXPECT_EQ(glide.to, engine::Vec3(4 * twice, 5 * twice, 6)) << isSharp;
    }
}

// The size is set in the object's plane only, so the tablet's page keeps its depth.
TEST_F(ScreenFittingTest, OnlyATabletGivesAPageItsOtherSize) {
    using enum DeviceInfo::FormFactor;
    for (const DeviceInfo::FormFactor formFactor : {iPhone, iPad, small, medium, large, iPhone5}) {
        engine::Service<DeviceInfo>().formFactor = formFactor;
        const auto page = Build("{scale: [320, 480, 2], components: {UIScale: }}");
        const auto wide = Build("{scale: [320, 480, 2], components: {UIScale: {iPadSize: [400, 500]}}}");
        Step();
        const bool isTablet = formFactor == iPad;
        EXPECT_EQ(page->localScale(), isTablet ? engine::Vec3(390, 520, 2) : engine::Vec3(320, 480, 2))
            << engine::NameOf(formFactor);
        EXPECT_EQ(wide->localScale(), isTablet ? engine::Vec3(400, 500, 2) : engine::Vec3(320, 480, 2))
            << engine::NameOf(formFactor);
    }
}

// A tall phone's layout is 569 units high, so the anchor's middle falls between two units.
TEST_F(MenuFittingTest, AMiddleAnchorRisesByHalfTheLayoutsHeight) {
    engine::Screen::SetSize(750, 1334);
    Build("use: UI/Interface", "Interface");
    const auto middle = Build("{position: [7, 3, 9], components: {CenterAnchor: {useY: true}}}");
    const auto still = Build("{position: [7, 3, 9], components: {CenterAnchor: }}");
    Step();
    EXPECT_EQ(middle->localPosition(), engine::Vec3(7, 284.5f, 9));
    EXPECT_EQ(still->localPosition(), engine::Vec3(7, 3, 9));
}

}  // namespace
}  // namespace dashmere
