#include <gmock/gmock.h>

#include "core/GameStats.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/layout/Anchor.h"
#include "support/profile/ProfileTest.h"

namespace dashmere {
namespace {

using engine::Pivot;
using engine::Vec3;

using HudTest = ProfileTest;

// The first bar shows the newest power-up, and each bar stands on the row of its power-up's place in the list. Bars
// stay once made, and those not needed wait inactive.
TEST_F(HudTest, TheNewestPowerupTakesTheFirstBarOnTheRowOfItsTurn) {
    const auto handler = Build("components: {UIPowerupHandler: {PowerupPrefab: {prefab: Hud/PowerupBar}}}");
    GameStats& stats = GameStats::Instance();
    struct Bar {
        Pivot side;
        Vec3 place;
        std::string icon;
    };
    // A bar is 129 wide and 42 high. The rows begin 5 + 26 / 4 up and are as far apart again; the left column stands
    // 26 in, the right one 26 / 2.
    const auto left = [](int row, const char* icon) { return Bar{Pivot::BottomLeft, {26, 11 + 48 * row, 0}, icon}; };
    const auto right = [](int row, const char* icon) {
        return Bar{Pivot::BottomRight, {13 - 129, 11 + 48 * row, 0}, icon};
    };
    struct Case {
        std::vector<PowerupType> active;
        std::vector<Bar> bars;
    };
    using enum PowerupType;
    for (const Case& test : {
             Case{{coinmagnet, supersneakers},
                  {left(0, "icon_upgrades_superSneakers"), right(0, "icon_upgrades_coinMagnet")}},
             Case{{coinmagnet, supersneakers, jetpack},
                  {left(1, "icon_upgrades_jetpack"), right(0, "icon_upgrades_superSneakers"),
                   left(0, "icon_upgrades_coinMagnet")}},
             Case{{jetpack}, {left(0, "icon_upgrades_jetpack")}},
             // The pogo stick has no row in the upgrade table; its record stays while a pause catches its pickup.
             Case{{coinmagnet, pogostick}, {left(0, "icon_pogo"), right(0, "icon_upgrades_coinMagnet")}},
         }) {
        stats.ClearPowerups();
        for (PowerupType type : test.active) stats.TriggerPowerup(type);
        Step();

        const auto bars = handler->children();
        ASSERT_GE(bars.size(), test.bars.size());
        for (std::size_t slot = 0; slot < bars.size(); ++slot) {
            const auto& bar = bars[slot];
            if (slot >= test.bars.size()) {
                EXPECT_FALSE(bar->activeSelf()) << slot;
                continue;
            }
            const Bar& expected = test.bars[slot];
            EXPECT_TRUE(bar->activeSelf()) << slot;
            EXPECT_EQ(bar->GetComponent<engine::Anchor>()->side, expected.side) << slot;
            EXPECT_EQ(bar->Find("Container")->localPosition(), expected.place) << slot;
            EXPECT_EQ(bar->Find("Container/Badge/Icon")->GetComponent<engine::Sprite>()->spriteName(), expected.icon)
                << slot;
        }
    }
}

}  // namespace
}  // namespace dashmere
