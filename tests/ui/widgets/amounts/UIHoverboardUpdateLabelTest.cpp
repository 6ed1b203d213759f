/*
 * Runs the hoverboard counter alone against the profile and follows its number, its flash and its
 * rising labels through time. A loss is shown immediately, while a gain is played back one board
 * at a time, each with a flash and a label of its own.
 */
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "support/profile/ProfileTest.h"
#include "ui/widgets/amounts/UIHoverboardUpdateLabel.h"

namespace dashmere {
namespace {

class UIHoverboardUpdateLabelTest : public ProfileTest {
protected:
    // The counter of the front screen, on its own.
    engine::Ref<engine::Object> BuildCounter() {
        // The helpers find the label as child 0 and the flash as child 1, and take further
        // children for rising labels, so the order and number of the children here matter.
        return Build(R"(
            components:
              UIHoverboardUpdateLabel:
                {amountLabel: Label, blinkSprite: Blink, scrollingLabelPrefab: {prefab: Widgets/RisingText}}
            children:
              Label: {use: Widgets/Heading}
              Blink: {use: Widgets/Icon, with: {sprite: glow, size: 70}})");
    }

    static std::string Shown(const engine::Object& counter) {
        return counter.child(0).GetComponent<engine::Label>()->text();
    }

    // The "+1"s that are rising.
    static int Rising(const engine::Object& counter) { return static_cast<int>(counter.children().size()) - 2; }

    static void SetOwned(int amount) {
        // The profile only takes a difference, so going from 7 to 2 passes -5.
        player().IncreaseUpgradeAmount(PowerupType::hoverboard,
                                       amount - player().GetUpgradeAmount(PowerupType::hoverboard));
    }
};

TEST_F(UIHoverboardUpdateLabelTest, NewBoardsAreCountedOneByOneAndLostOnesAtOnce) {
    SetOwned(7);
    const auto counter = BuildCounter();
    Step();
    EXPECT_EQ(Shown(*counter), "7");
    EXPECT_EQ(Rising(*counter), 0);

    SetOwned(2);
    EXPECT_EQ(Shown(*counter), "2");

    // A flash of a quarter of a second and a tenth's pause each.
    SetOwned(5);
    // From 2 to 5 the first board counts at once and the others 0.35 seconds apart: 3 at the
    // start, 4 at 0.35 and 5 at 0.7. The checks fall at 0.3, 0.4 and 0.75.
    EXPECT_EQ(Shown(*counter), "3");
    EXPECT_TRUE(counter->child(1).GetComponent<engine::Sprite>()->enabled());
    Run(0.3);
    EXPECT_EQ(Shown(*counter), "3");
    Run(0.1);
    EXPECT_EQ(Shown(*counter), "4");
    Run(0.35);
    EXPECT_EQ(Shown(*counter), "5");
    EXPECT_EQ(Rising(*counter), 3);
    Run(1.5);
    EXPECT_EQ(Shown(*counter), "5");
    EXPECT_EQ(Rising(*counter), 0);
    EXPECT_FALSE(counter->child(1).GetComponent<engine::Sprite>()->enabled());
}

}  // namespace
}  // namespace dashmere
