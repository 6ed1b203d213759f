#include <string>

#include "engine/device/Screen.h"
#include "engine/widgets/Panel.h"
#include "support/engine/EngineTest.h"

namespace dashmere {
namespace {

using ::testing::ElementsAre;

using PanelHelpersTest = engine::EngineTest;

TEST_F(PanelHelpersTest, AListRestsOnTheNearestPixelOfTheScreen) {
    engine::Screen::SetSize(1280, 1920);
    const auto root = Build(R"(
        components: {WidgetRoot: }
        children:
          List: {components: {Panel: {clipRange: [0, 0, 100, 100]}, ScrollView: , ScrollPanelPixelPerfect: }})");
    engine::Object& list = root->child(0);

    // Four pixels to the unit.
    for (const auto& [scrolled, snapped] : {std::pair(10.3f, 10.25f), {-1.4f, -1.5f}, {7.75f, 7.75f}}) {
        list.SetLocalY(scrolled);
        Step();
        EXPECT_FLOAT_EQ(list.localPosition().y, snapped);
    }
}

// Halves go to the even unit, so that a panel moving by halves does not creep one way.
TEST_F(PanelHelpersTest, APanelRestsOnWholeUnitsWithHalvesGoingToTheEvenOne) {
    const auto root = Build(R"(
        position: [2.5, 3.5, 0.25]
        components: {Panel: {clipRange: [-2.5, 0.4, 100.5, 3.5]}, PanelPixelFix: {panel: .}})");
    Step();
    EXPECT_EQ(root->localPosition(), engine::Vec3(2, 4, 0.25f));
    EXPECT_EQ(root->GetComponent<engine::Panel>()->clipRange, engine::Vec4(-2, 0, 100, 4));
}

// The panel gathers its widgets anew in each frame that it waits, and keeps them from then on.
TEST_F(PanelHelpersTest, APanelKeepsItsWidgetsOnceItHasWaitedItsFrames) {
    for (const int frames : {0, 2}) {
        const auto root =
            Build("components: {Panel: , UIPanelStaticDelayer: {framesToWait: " + std::to_string(frames) + "}}");
        const engine::Panel& panel = *root->GetComponent<engine::Panel>();
        for (int frame = 0; frame < frames; ++frame) {
            EXPECT_FALSE(panel.widgetsAreStatic) << frames << " frames, in frame " << frame;
            Step();
        }
        EXPECT_TRUE(panel.widgetsAreStatic) << frames << " frames";
    }

    const auto wrong = Build("components: {Panel: , UIPanelStaticDelayer: {framesToWait: -1}}");
    Step(3);
    EXPECT_FALSE(wrong->GetComponent<engine::Panel>()->widgetsAreStatic);
    EXPECT_THAT(TakeWarnings(), ElementsAre("UIPanelStaticDelayer.framesToWait can not be less than 0"));
}

}  // namespace
}  // namespace dashmere
