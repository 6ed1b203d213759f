/*
 * Checks that a followed link pays its coins a single time and is recorded in the player's data
 * with the version that paid it, and that the reward for videos can be changed online.
 */
#include "engine/device/Config.h"
#include "engine/device/Device.h"
#include "monetisation/earn/EarnCurrencyInfo.h"
#include "support/profile/ProfileTest.h"

namespace dashmere {
namespace {

using EarnCurrencyInfoTest = ProfileTest;

TEST_F(EarnCurrencyInfoTest, ALinkPaysOnceAndOpensItsPageIfItHasOne) {
    std::vector<std::string> opened;
    engine::Device::Instance().OpenUrl.Add([&](const std::string& url) { opened.push_back(url); });
    engine::Device::Instance().bundleVersion = "3.1";
    engine::Config::Set("followLinks.FacebookTavrel", "https://pages.invalid/tavrel");
    player().SetEarnCurrenyData("Stranger=1;Review=2;TwitterOrlen=3.0;");

    // Index 1 comes twice but leaves one record. Afterwards the new records carry the running
    // version 3.1, TwitterOrlen keeps the 3.0 it was paid under, and the names Stranger and Review
    // are dropped from the data.
    for (const std::size_t index : {2, 1, 1, 4}) EarnCurrencyInfo::Trigger(index);
    EXPECT_EQ(TakeErrors().size(), 2u);
    EXPECT_EQ(player().amountOfCoins(), 600);
    EXPECT_THAT(opened, testing::ElementsAre("https://pages.invalid/tavrel"));
    EXPECT_EQ(player().earnCurrenyData(), "FacebookTavrel=3.1;FacebookOrlen=3.1;TwitterOrlen=3.0;");
    EXPECT_EQ(EarnCurrencyInfo::GetNumberOfVisibleEarners(), 4);
}

TEST_F(EarnCurrencyInfoTest, OnlyAPositiveOnlineRewardReplacesTheVideos) {
    for (const auto& [setting, coins] : {std::pair{"250", 250}, {"0", 100}, {"lots", 100}}) {
        SetOnlineSettings({{"videoads_defaultreward", setting}});
        EXPECT_EQ(EarnCurrencyInfo::profiles[0].GetAmountOfCoins(), coins) << setting;
    }
    EXPECT_EQ(TakeErrors().size(), 1u);
}

}  // namespace
}  // namespace dashmere
