/*
 * Checks, row by row, how a device locale and the two semicolon-separated settings decide whether
 * bundles are sold.
 */
#include "engine/device/Device.h"
#include "support/profile/ProfileTest.h"
#include "ui/shop/UpgradeScreen.h"

namespace dashmere {
namespace {

using UpgradeScreenTest = ProfileTest;

// Case, spaces and the kind of dash don't matter: "EN-us" blocks "en-US". An entry may be a bare
// language, so "fr" admits "fr_CA", even with "fr" on the disabled list too.
TEST_F(UpgradeScreenTest, BundlesAreSoldOnlyInTheLocalesThatTheSettingsAllow) {
    const struct {
        const char *locale, *enabled, *disabled;
        bool areSold;
    } cases[] = {
        {"en_US", "", "", true},
        {"", "", "", false},
        {"en-US", "all", "de; EN-us", false},
        {"en_US", "all", "de;", true},
        {"fr_CA", "de;fr", "fr", true},
        {"en_US", "de;fr;", "", false},
    };
    for (const auto& [locale, enabled, disabled, areSold] : cases) {
        engine::Device::Instance().locale = locale;
        SetOnlineSettings({{"bundles_enabled_locales", enabled}, {"bundles_disabled_locales", disabled}});
        EXPECT_EQ(UpgradeScreen::BundlesActiveInThisLocale(), areSold) << locale << " " << enabled << " " << disabled;
    }
}

}  // namespace

}  // namespace dashmere
