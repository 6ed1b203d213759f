/*
 * Announces a series of payloads on one built bundles banner and checks that it slides in for all
 * of them, while its name and icon change just for a known pack.
 */
#include <optional>
#include <string>

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "profile/text/Strings.h"
#include "support/profile/ProfileTest.h"
#include "ui/notices/UISlideIn.h"

namespace dashmere {
namespace {

using StoreComponentsTest = ProfileTest;

// Only the five packs' own names change what the banner says, and it comes in whatever it is given.
TEST_F(StoreComponentsTest, TheBundlesBannerNamesOnlyTheFivePacks) {
    const auto banner = Build("use: Banners/BundlesPack");
    UISlideIn& slideIn = *banner->GetComponent<UISlideIn>();
    const engine::Label& name = *banner->Find("Ticket/Name")->GetComponent<engine::Label>();
    const engine::Sprite& icon = *banner->Find("Ticket/Icon")->GetComponent<engine::Sprite>();

    // Near misses such as a capital letter or a trailing space count as unknown, so a payload has
    // to match exactly.
    const struct {
        std::string payload;
        std::optional<StringID> title;
    } cases[] = {
        {"pack3", StringID::INAPP_DATA_BUNDLE_TIER_THREE},
        {"pack6", std::nullopt},
        {"Pack1", std::nullopt},
        {"pack1 ", std::nullopt},
        {"", std::nullopt},
        {"pack5", StringID::INAPP_DATA_BUNDLE_TIER_FIVE},
        {"pack1", StringID::INAPP_DATA_BUNDLE_TIER_ONE},
    };
    for (const auto& [payload, title] : cases) {
        // Without a title the expected text is read before the announcement: "pack6" follows
        // "pack3", so the banner must still show pack three's name and icon.
        const std::string shownName = title ? Strings::Get(*title) : name.text();
        const std::string shownIcon = title ? "icon_" + payload : icon.spriteName();
        // Hidden first, so that the check below proves this announcement switched the banner on.
        banner->SetActive(false);
        slideIn.Announce(SlideInType::BundlesPack, payload);
        Run(1);
        EXPECT_TRUE(banner->activeSelf()) << payload;
        EXPECT_NEAR(banner->localPosition().y, -5, 0.5) << payload;
        EXPECT_EQ(name.text(), shownName) << payload;
        EXPECT_EQ(icon.spriteName(), shownIcon) << payload;
    }
}

}  // namespace
}  // namespace dashmere
