/*
 * Takes buttons of several types through their normal, selected, unavailable and pressed states,
 * and compares the fill with the shared colours. State changes act on the fill and on the touch
 * parts separately, so a missing colour leaves the fill alone but still blocks touches. A lock
 * holds the current state against later changes until it is taken off.
 */
#include "engine/widgets/touch/TouchArea.h"
#include "support/engine/EngineTest.h"
#include "ui/widgets/GlobalColors.h"
#include "ui/widgets/buttons/UIButtonOverlayOff.h"

namespace dashmere {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class UIButtonOverlayOffTest : public engine::EngineTest {
protected:
    static engine::Ref<UIButtonOverlayOff> BuildButton(std::string_view type) {
        // Doubled braces are how the format string writes single ones, so "Primary" gives {use:
        // Widgets/ButtonBase, with: {type: Primary}}.
        return Build(fmt::format("{{use: Widgets/ButtonBase, with: {{type: {}}}}}", type))
            ->GetComponent<UIButtonOverlayOff>();
    }

    static engine::Color FillOf(const UIButtonOverlayOff& button) { return button.fillSprite->color(); }
    static bool IsTouchable(const UIButtonOverlayOff& button) {
        // Both parts must be on, so a false result says only that at least one of them is off.
        return button.GetComponent<engine::TouchArea>()->enabled() && button.overlay->enabled();
    }
};

TEST_F(UIButtonOverlayOffTest, AStateWithoutItsColourKeepsTheFillButStillTakesNoTouches) {
    const auto primary = BuildButton("Primary");
    primary->GoToNotAvailableState();
    EXPECT_EQ(FillOf(*primary), GlobalColors::PRIMARY_ACTION_COLOR_UNAVAILABLE);
    EXPECT_FALSE(IsTouchable(*primary));
    primary->GoToNormalState();
    EXPECT_EQ(FillOf(*primary), GlobalColors::PRIMARY_ACTION_COLOR);
    EXPECT_TRUE(IsTouchable(*primary));

    const auto secondary = BuildButton("Secondary");
    secondary->GoToNotAvailableState();
    EXPECT_EQ(FillOf(*secondary), GlobalColors::SECONDARY_ACTION_COLOR);
    EXPECT_FALSE(IsTouchable(*secondary));
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("No 'unavailable' color found for button type: Secondary")));
}

TEST_F(UIButtonOverlayOffTest, ALockedButtonKeepsItsStateButStillDarkensWhilePressed) {
    const auto button = BuildButton("Tertiary");
    button->GoToSelectedState();
    button->LockState(true);
    // This request is dropped because of the lock, and it isn't kept for later: the normal state
    // has to be asked for again after unlocking.
    button->GoToNormalState();
    EXPECT_EQ(FillOf(*button), GlobalColors::TERTIARY_ACTION_COLOR_SELECTED);
    EXPECT_FALSE(IsTouchable(*button));

    button->LockState(false);
    button->GoToNormalState();
    button->ButtonPressed(true);
    Run(0.1);
    const engine::Color pressed = FillOf(*button);
    // The offset is given on the scale of 0 to 255, while colour channels run from 0 to 1.
    const float step = GlobalColors::COLOR_BUTTON_PRESSED_OFFSET / 255.0f;
    EXPECT_NEAR(pressed.r, GlobalColors::TERTIARY_ACTION_COLOR.r - step, 1e-3);
    EXPECT_NEAR(pressed.b, GlobalColors::TERTIARY_ACTION_COLOR.b - step, 1e-3);
    button->ButtonPressed(false);
    Run(0.1);
    EXPECT_EQ(FillOf(*button), GlobalColors::TERTIARY_ACTION_COLOR);
}

}  // namespace
}  // namespace dashmere
