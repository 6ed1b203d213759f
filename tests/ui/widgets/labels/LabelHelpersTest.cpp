/*
 * Covers two helpers that work by themselves once their object runs: one shortens a label's text
 * to its line width, the other fills a panel with copies of listed parts. Both tests build a small
 * scene from text, take a step so that the helper can act, and then read the result.
 */
#include "support/engine/EngineTest.h"
#include "ui/widgets/labels/LabelHelpers.h"

namespace dashmere {
namespace {

using LabelHelpersTest = engine::EngineTest;

// Counts the times that a panel has told its object to find the panel again.
class PanelListener final : public engine::Component {
public:
    static void Describe(engine::Fields<PanelListener>& fields) { fields.Message("CreatePanel", &PanelListener::Hear); }

    int heard = 0;

private:
    void Hear() { ++heard; }
};
ENGINE_COMPONENT(PanelListener);

TEST_F(LabelHelpersTest, ATextThatDoesNotFitLosesWholeCharactersToItsDots) {
    struct Case {
        const char* fitting;
        const char* rest;
        const char* shown;
    };
    // The dots need room too: "Harbourmaster" in the width of "Harbour" keeps just "Harb". The
    // Nordic letters take two bytes each in UTF-8, so a cut between bytes would show as a broken
    // character. In the last case not even one letter fits beside the dots.
    const Case cases[] = {
        {"Harbour", "", "Harbour"}, {"Harbour", "master", "Harb..."}, {"Søæåø", "øø", "Sø..."}, {"Ww", "ww", "..."}};
    for (const auto& [fitting, rest, shown] : cases) {
        const auto label =
            Build("{scale: 20, components: {Label: {maxLines: 1}, UILabelLimiter: }}")->GetComponent<engine::Label>();
        label->SetText(fitting);
        // The width is measured from the text that should fit, with one unit to spare, before the
        // longer text replaces it.
        label->lineWidth = label->size().x + 1;
        label->SetText(std::string(fitting) + rest);
        Step();
        EXPECT_EQ(label->text(), shown);
    }
}

// The parts are copied in the order listed, after what the panel already holds, and each then hears "CreatePanel".
TEST_F(LabelHelpersTest, APanelBuildsItsPartsAtItsStartAndTellsEveryoneUnderIt) {
    const auto root = Build(R"(
        children:
          Parts:
            active: false
            children:
              Title: {components: {PanelListener: }}
              Body: {components: {PanelListener: }}
          Panel:
            components: {Panel: , UIDynamicContent: {PanelElements: [Parts/Body, Parts/Title]}}
            children:
              Frame: {children: {Corner: {components: {PanelListener: }}}})");
    const engine::Object& panel = *root->Find("Panel");
    // Nothing is copied while the scene is being built; the parts arrive with the step below.
    EXPECT_EQ(panel.childCount(), 1);
    Step();

    std::vector<std::string> names;
    for (const auto& child : panel.children()) names.push_back(child->name());
    EXPECT_THAT(names, testing::ElementsAre("Frame", "Body", "Title"));
    const auto listeners = root->GetComponentsInChildren<PanelListener>(engine::Inactive::Include);
    // Two originals, their two copies and the corner make five. The originals lie under an
    // inactive object, so the search has to include inactive ones.
    ASSERT_EQ(listeners.size(), 5u);
    for (const auto& listener : listeners) {
        const bool isUnderThePanel = listener->object().parent()->name() != "Parts";
        EXPECT_EQ(listener->heard, isUnderThePanel ? 1 : 0) << listener->object().Path();
    }
}

}  // namespace
}  // namespace dashmere
