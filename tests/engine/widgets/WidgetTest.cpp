/*
 * Checks labels, touches, scrolling, tweens, anchors and drawing order on widgets placed under one
 * root with an orthographic camera. Show builds a screen below that root and runs a frame, Drag
 * feeds finger events to the input queue frame by frame, and TouchLog keeps the messages a tile
 * receives until Heard takes them. Positions are measured from the centre of the screen, so
 * expected values can be worked out by hand.
 */
#include "engine/assets/Content.h"
#include "engine/base/time/Time.h"
#include "engine/device/Screen.h"
#include "engine/input/InputQueue.h"
#include "engine/render/Graphics.h"
#include "engine/scene/content/Prefabs.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/layout/Anchor.h"
#include "engine/widgets/motion/ScrollView.h"
#include "engine/widgets/motion/Tween.h"
#include "engine/widgets/touch/TouchRouter.h"
#include "support/engine/EngineTest.h"

namespace engine {
namespace {

class TouchLog final : public Component {
public:
    static void Describe(Fields<TouchLog>& fields) {
        fields.Message("OnPress", &TouchLog::OnPress);
        fields.Message("OnClick", &TouchLog::OnClick);
    }

    void OnPress(bool isPressed) { heard += isPressed ? "down " : "up "; }
    void OnClick() { heard += "click "; }

    std::string heard;
};
ENGINE_COMPONENT(TouchLog);

// A screen of 320 by 480 pixels, one for each unit.
class WidgetTest : public EngineTest {
protected:
    // The root member is built before this body runs, so its document cannot use Tile, which is
    // registered here.
    WidgetTest() {
        Screen::SetSize(320, 480);
        Content::Instance().Override("content/prefabs/Tile.yaml", R"(
            components: {TouchArea: {size: [100, 100]}, TouchLog: }
            children: {Fill: {scale: 100, components: {Sprite: {sprite: white}}}})");
    }

    Ref<Object> Show(const std::string& yaml) {
        Ref<Object> shown = Prefabs::Build(Value::Parse(yaml, "test").Named("Screen"), root);
        Step();
        return shown;
    }

    // Both points are offsets from the centre of the screen. The number of frames is a divisor and
    // must be at least 1. With 4 frames from y = 0 to y = 40 the finger is moved to 0, 10, 20, 30
    // and 40.
    void Drag(Vec2 from, Vec2 to, int frames) {
        const Vec2 centre(160, 240);
        InputQueue::Instance().FingerDown(0, centre + from);
        for (int frame = 0; frame <= frames; ++frame) {
            Step();
            InputQueue::Instance().FingerMove(0, centre + glm::mix(from, to, static_cast<float>(frame) / frames));
        }
        // Lets the last move be handled in a frame of its own before the finger is lifted.
        Step();
        InputQueue::Instance().FingerUp(0, centre + to);
        Step();
    }

    static std::string Heard(const Ref<Object>& tile) {
        return std::exchange(tile->GetComponent<TouchLog>()->heard, {});
    }

    Ref<Object> root = Build(R"(
        components: {WidgetRoot: , Panel: }
        children:
          Camera: {position: [0, 0, -500], components: {Camera: {orthographic: true}, TouchCamera: }})");
};

TEST_F(WidgetTest, ALabelWrapsShrinksOrCutsToItsRoom) {
    // The label stays inactive, so its size and text have to be worked out when asked for.
    const auto label = Show("{scale: 20, active: false, components: {Label: }}")->GetComponent<Label>();
    label->SetText("[ff0000]Run[-] for the harbour");
    const float fullWidth = label->size().x;
    EXPECT_EQ(label->ShownText(), "Run for the harbour");

    // Colour tags take no part in the shown text. At 0.7 of the full width the last word no longer
    // fits and moves to a second line.
    label->lineWidth = fullWidth * 0.7f;
    EXPECT_EQ(label->ShownText(), "Run for the\nharbour");

    // With one line allowed the text is cut instead of wrapped. Shrinking then brings the whole
    // text back at about the line width.
    label->maxLines = 1;
    EXPECT_THAT(label->processedText(), ::testing::StartsWith("[ff0000]Run[-] for the "));
    EXPECT_NE(label->processedText(), label->text());

    label->shrinkToFit = true;
    EXPECT_EQ(label->processedText(), label->text());
    EXPECT_NEAR(label->size().x, label->lineWidth, fullWidth * 0.05f);

    label->markup = false;
    // Without markup the tag is shown as plain text. The byte \xC3 begins a UTF-8 sequence that
    // the space breaks off, and it has to come through unchanged, as does the complete character
    // after it.
    label->SetText("[-]\xC3 \xE2\x98\x83");
    EXPECT_EQ(label->ShownText(), label->text());
}

TEST_F(WidgetTest, ATouchGoesToTheNearestAreaAndADragCancelsItsClick) {
    const auto screen = Show("children: {Near: {use: Tile, position: [50, 0, -1]}, Far: {use: Tile}}");
    // Near covers x from 0 to 100 and Far from -50 to 50. At 25 they overlap and Near wins with
    // its smaller z, while at -25 there is just Far.
    Drag({25, 0}, {25, 0}, 1);
    EXPECT_EQ(Heard(screen->Find("Near")), "down up click ");
    // The drag ends at y = 40, still inside the tile's half height of 50, so the click is lost to
    // the distance moved and not to leaving the area.
    Drag({-25, 0}, {-25, 40}, 4);
    EXPECT_EQ(Heard(screen->Find("Far")), "down up ");

    // Near now covers Far completely, which leaves no point where a touch could reach it.
    screen->Find("Near")->SetLocalX(0);
    EXPECT_FALSE(TouchRouter::ReachablePoint(*screen->Find("Far")->GetComponent<TouchArea>()));
}

TEST_F(WidgetTest, AListScrollsInsideItsWindowWhileTheGameClockStandsStill) {
    Time::SetScale(0);
    const auto list = Show(R"(
        components: {Panel: {clipRange: [0, -100, 100, 200]}, ScrollView: }
        children:
          Rows:
            components: {Table: }
            children: {A: {use: Tile}, Off: {use: Tile, active: false}, B: {use: Tile}, C: {use: Tile}, D: {use: Tile}})");
    // The inactive tile takes no row, so the four others sit at -50, -150, -250 and -350. The
    // window shows y from 0 to -200, and D lies below it.
    const auto last = list->Find("Rows/D")->GetComponent<TouchArea>();
    EXPECT_EQ(last->object().position().y, -350);
    EXPECT_FALSE(TouchRouter::ReachablePoint(*last));

    Drag({0, -180}, {0, -100}, 5);
    // The list glides on after the finger is lifted. Four rows of 100 in a window of 200 let it
    // come to rest at 200, and the clip centre moves the other way, from -100 to -300, to keep the
    // window in place on the screen.
    const float released = list->localPosition().y;
    Step(3);
    EXPECT_GT(list->localPosition().y, released);
    Run(2);
    EXPECT_NEAR(list->localPosition().y, 200, 0.1);
    EXPECT_NEAR(list->GetComponent<Panel>()->clipRange.y, -300, 0.1);
    EXPECT_TRUE(TouchRouter::ReachablePoint(*last));
}

TEST_F(WidgetTest, ATweenGoesOnWhenItsObjectIsBack) {
    const auto mover = Show("{}");
    int finishes = 0;
    TweenPosition::Begin(*mover, 1, {60, 0, 0})->onFinished.Add([&] { ++finishes; });
    Run(0.5);
    // Half of the one-second tween has run, which gives x = 30. The second spent inactive does not
    // count, and the tween picks up from there.
    mover->SetActive(false);
    Run(1);
    EXPECT_NEAR(mover->localPosition().x, 30, 1);
    mover->SetActive(true);
    Run(1);
    EXPECT_EQ(mover->localPosition().x, 60);
    EXPECT_EQ(finishes, 1);
}

TEST_F(WidgetTest, AnAnchorLaysOutOnDemandWhileInactive) {
    const auto corner = Show("{active: false, components: {Anchor: {side: TopRight, offset: [-10, -20]}}}");
    corner->GetComponent<Anchor>()->Apply();
    // The top right corner is at (160, 240) from the centre, and the offset (-10, -20) gives (150,
    // 220).
    EXPECT_EQ(corner->localPosition(), Vec3(150, 220, 0));
}

TEST_F(WidgetTest, PanelsDrawByDistanceAndWidgetsByDepth) {
    Show(R"(
        children:
          Near:
            position: [0, 0, -5]
            components: {Panel: {clipRange: [50, 0, 100, 100]}}
            children: {Blue: {scale: 400, components: {Sprite: {sprite: white, color: "#0000FF", depth: -9}}}}
          Green: {scale: 100, components: {Sprite: {sprite: white, color: "#00FF00", depth: 2}}}
          Red: {scale: 200, components: {Sprite: {sprite: white, color: "#FF0000", depth: 1}}})");
    const Image shot = Graphics::Instance().Capture();
    // Blue has the lowest depth but lies in the nearer panel, so it wins inside that panel's clip,
    // x from 160 to 260. At x = 140 it is clipped and Green's depth 2 beats Red's 1. The last
    // point is 80 from the centre in y, past Green and the clip at 50 but within Red's 100.
    EXPECT_EQ(shot.At(180, 240), (PackedColor{0, 0, 255}));
    EXPECT_EQ(shot.At(140, 240), (PackedColor{0, 255, 0}));
    EXPECT_EQ(shot.At(180, 160), (PackedColor{255, 0, 0}));
}

}  // namespace
}  // namespace engine
