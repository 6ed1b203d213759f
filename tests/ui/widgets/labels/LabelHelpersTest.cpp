#include "support/engine/EngineTest.h"
#include "ui/widgets/labels/LabelHelpers.h"

namespace dashmere {
namespace {

using LabelHelpersTest = engine::EngineTest;

TEST_F(LabelHelpersTest, ATextThatDoesNotFitLosesWholeCharactersToItsDots) {
    struct Case {
        const char* fitting;
        const char* rest;
        const char* shown;
    };
    const Case cases[] = {
        {"Harbour", "", "Harbour"}, {"Harbour", "master", "Harb..."}, {"Søæåø", "øø", "Sø..."}, {"Ww", "ww", "..."}};
    for (const auto& [fitting, rest, shown] : cases) {
        const auto label =
            Build("{scale: 20, components: {Label: {maxLines: 1}, UILabelLimiter: }}")->GetComponent<engine::Label>();
        label->SetText(fitting);
        label->lineWidth = label->size().x + 1;
        label->SetText(std::string(fitting) + rest);
        Step();
        EXPECT_EQ(label->text(), shown);
    }
}

}  // namespace
}  // namespace dashmere
