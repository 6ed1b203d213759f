#include "engine/device/Screen.h"
#include "support/engine/EngineTest.h"
#include "ui/layout/CenterOnChild.h"

namespace dashmere {
namespace {

// A carousel of three cells, 60 apart, in a window of 288 in the middle of a screen of 320 by 480 pixels.
class CenterOnChildTest : public engine::EngineTest {
protected:
    CenterOnChildTest() {
        engine::Screen::SetSize(320, 480);
        root = Build(R"(
            components: {WidgetRoot: }
            children:
              View:
                components: {Panel: {clipRange: [0, 0, 288, 100]}, ScrollView: {dragScale: [1, 0]}}
                children:
                  Cells:
                    components: {CenterOnChild: }
                    children: {A: {position: [0, 0]}, B: {position: [60, 0]}, C: {position: [120, 0]}})");
        Step();
    }

    engine::Object& view() const { return root->child(0); }
    engine::Object& cells() const { return view().child(0); }
    engine::Object& cell(int index) const { return cells().child(index); }
    CenterOnChild& centerer() const { return *cells().GetComponent<CenterOnChild>(); }
    float scrolled() const { return view().localPosition().x; }

    // Screen pixels are layout units here, and the window's left edge is 16 in.
    bool TapAt(float windowX) { return centerer().CenterOnClosestChildAtPosition({16 + windowX, 240}); }

    engine::Ref<engine::Object> root;
};

TEST_F(CenterOnChildTest, AnInstantCentringMovesAtOnceAndOnlyForItsOwnCells) {
    centerer().CenterOnTransform(cell(2), true);
    EXPECT_EQ(centerer().centeredObject().get(), &cell(2));
    EXPECT_FLOAT_EQ(scrolled(), -120);

    centerer().CenterOnTransform(root, true);
    EXPECT_EQ(centerer().centeredObject().get(), &cell(2));
    EXPECT_FLOAT_EQ(scrolled(), -120);
}

TEST_F(CenterOnChildTest, ATapSpringsToItsCellAndSaysWhenThatWasAlreadyInTheMiddle) {
    centerer().CenterOnTransform(cell(2), true);
    EXPECT_TRUE(TapAt(144 + 27));
    Run(1);
    EXPECT_FLOAT_EQ(scrolled(), -120);

    EXPECT_FALSE(TapAt(144 - 60 + 27));
    EXPECT_EQ(centerer().centeredObject().get(), &cell(1));
    Run(2);
    EXPECT_NEAR(scrolled(), -60, 0.5);

    // Halfway between two cells is more than 28 from either.
    EXPECT_FALSE(TapAt(144 + 30));
    EXPECT_FALSE(centerer().centeredObject());
    const float before = scrolled();
    Run(1);
    EXPECT_FLOAT_EQ(scrolled(), before);
}

}  // namespace
}  // namespace dashmere
