/*
 * Checks the invisible walls that keep touches outside a scrolling list from reaching it. One
 * scene holds four lists, with both walls, only the top, only the bottom, and no collider to
 * measure from. A single step lets the components do their work, and the test then compares child
 * names, positions and sizes.
 */
#include "engine/device/Screen.h"
#include "engine/widgets/touch/TouchArea.h"
#include "support/engine/EngineTest.h"
#include "ui/layout/ScrollViewHeightResizer.h"

namespace dashmere {
namespace {

using engine::Vec3;
using ScrollViewHeightResizerTest = engine::EngineTest;

std::vector<std::string> NamesUnder(const engine::Object& parent) {
    std::vector<std::string> names;
    for (const auto& child : parent.children()) names.push_back(child->name());
    return names;
}

// A list 300 pixels high, whose middle is 20 above the screen's, is walled in up to the screen's edges, once.
TEST_F(ScrollViewHeightResizerTest, AFixedListIsWalledInAboveAndBelowOnce) {
    engine::Screen::SetSize(640, 960);
    const auto root = Build(R"(
        children:
          Walled:
            children:
              List:
                position: [0, 0, -5]
                components:
                  ScrollViewCollider: {scrollCollider: Collider, addTopCollider: true, addBottomCollider: true, zDepth: -2}
              Collider: {position: [0, 20], scale: [300, 300, 1]}
          TopOnly:
            children:
              List: {components: {ScrollViewCollider: {scrollCollider: Collider, addTopCollider: true}}}
              Collider: {position: [0, 20], scale: [300, 300, 1]}
          BottomOnly:
            children:
              List: {components: {ScrollViewCollider: {scrollCollider: Collider, addBottomCollider: true}}}
              Collider: {position: [0, 20], scale: [300, 300, 1]}
          Unset:
            children:
              List: {components: {ScrollViewCollider: {addTopCollider: true, addBottomCollider: true}}})");
    Step();
    const engine::Object& walled = *root->Find("Walled");
    // The step above has already added the walls, so this second call must leave the children as
    // they are.
    walled.Find("List")->GetComponent<ScrollViewCollider>()->AddTopAndBottomColliders();

    EXPECT_THAT(NamesUnder(walled),
                testing::ElementsAre("List", "Collider", "TopScrollBlocker", "BottomScrollBlocker"));
    // The screen reaches from -480 to 480 and the list from -130 to 170. Above it 480 - 170 leaves
    // 310, centred on 325; below it 480 - 130 leaves 350, centred on -305. Both span the screen's
    // width of 640 and take their z of -5 from List, not from Collider.
    const struct {
        const char* name;
        Vec3 position;
        Vec3 scale;
    } blockers[] = {
        {"TopScrollBlocker", {0, 325, -5}, {640, 310, 1}},
        {"BottomScrollBlocker", {0, -305, -5}, {640, 350, 1}},
    };
    for (const auto& [name, position, scale] : blockers) {
        const engine::Object& blocker = *walled.Find(name);
        EXPECT_EQ(blocker.localPosition(), position) << name;
        EXPECT_EQ(blocker.localScale(), scale) << name;
        // The zDepth goes into the touch area's centre and not into the blocker's own position.
        EXPECT_EQ(blocker.GetComponent<engine::TouchArea>()->center, Vec3(0, 0, -2)) << name;
    }
    EXPECT_THAT(NamesUnder(*root->Find("TopOnly")), testing::ElementsAre("List", "Collider", "TopScrollBlocker"));
    EXPECT_THAT(NamesUnder(*root->Find("BottomOnly")), testing::ElementsAre("List", "Collider", "BottomScrollBlocker"));
    // Both flags are set here, yet without a scrollCollider there is nothing to measure and no
    // wall is expected.
    EXPECT_THAT(NamesUnder(*root->Find("Unset")), testing::ElementsAre("List"));
}

}  // namespace
}  // namespace dashmere
