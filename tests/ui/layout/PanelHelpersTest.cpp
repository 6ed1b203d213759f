#include "engine/device/Screen.h"
#include "support/engine/EngineTest.h"

namespace dashmere {
namespace {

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

}  // namespace
}  // namespace dashmere
