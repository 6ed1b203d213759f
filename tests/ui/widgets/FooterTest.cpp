#include "engine/base/Log.h"
#include "engine/widgets/touch/TouchArea.h"
#include "support/profile/ProfileTest.h"
#include "ui/widgets/Footer.h"
#include "ui/widgets/GlobalColors.h"
#include "ui/widgets/buttons/UIButtonOverlayOff.h"

namespace dashmere {
namespace {

// The menus are there, as the footers' badges need.
class FooterTest : public ProfileTest {
protected:
    FooterTest() { Build("use: UI/Interface", "Interface"); }
};

// The tab of the place that the footer stands in is shown selected, and takes no touch; a number that names no tab
// selects none, and says so.
TEST_F(FooterTest, AFooterLoadedIntoAPlaceSelectsThatPlacesTab) {
    std::vector<std::string> infos;
    engine::Log::OnMessage().Add([&infos](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Info) infos.emplace_back(text);
    });
    for (const int selected : {0, 1, 2, 3, 4}) {
        infos.clear();
        const auto holder = Build(fmt::format(
            "components: {{UIFooterLoader: {{FooterPrefab: {{prefab: Footers/Me}}, selectedButton: {}}}}}", selected));
        const auto footer = holder->GetComponentInChildren<UIFooterHandler>();
        ASSERT_TRUE(footer) << selected;
        EXPECT_NE(&footer->object(), holder.get()) << "the footer is a copy under the loader";

        for (const int tab : {1, 2, 3}) {
            const UIButtonOverlayOff& button = *footer->TabButton(tab);
            const bool isSelected = tab == selected;
            EXPECT_EQ(button.fillSprite->color() == GlobalColors::FOOTER_ME_COLOR_SELECTED, isSelected)
                << "tab " << tab << " of " << selected;
            EXPECT_EQ(button.GetComponent<engine::TouchArea>()->enabled(), !isSelected)
                << "tab " << tab << " of " << selected;
        }
        const bool namesATab = selected >= 1 && selected <= 3;
        EXPECT_EQ(std::ranges::count(infos, "No button was selected in the footer?"), namesATab ? 0 : 1) << selected;
    }
}

}  // namespace
}  // namespace dashmere
