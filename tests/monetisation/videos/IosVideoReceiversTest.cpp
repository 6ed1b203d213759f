/*
 * Posts advert award messages, first a good one and then randomly altered ones, and checks that
 * each ends as an award or as a logged refusal.
 */
#include "engine/device/PlatformMessages.h"
#include "monetisation/videos/IosVideoReceivers.h"
#include "support/engine/Mutator.h"
#include "support/profile/ProfileTest.h"

namespace dashmere {
namespace {

using namespace testing;

using IosVideoReceiversTest = ProfileTest;

// Of their messages only an award has a form: the currency's name and its amount.
TEST_F(IosVideoReceiversTest, AnAwardIsHeardWholeOrRefusedWithAReason) {
    constexpr int MESSAGES = 300;
    AdColony::Init();
    std::vector<std::pair<std::string, int>> awards;
    // The name comes as a view, so it is copied into a string that outlives the call.
    AdColony::events().virtualCurrencyAwarded.Add(
        [&](std::string_view name, int amount) { awards.emplace_back(name, amount); });

    engine::PlatformMessages::Post(AdColony::BRIDGE_DELEGATE_GAMEOBJECT_NAME, "bridge_virtualCurrencyAwarded",
                                   "coins;25");
    Step();
    ASSERT_THAT(awards, ElementsAre(Pair("coins", 25)));

    Mutator mutator;
    for (int message = 0; message < MESSAGES; ++message) {
        engine::PlatformMessages::Post(AdColony::BRIDGE_DELEGATE_GAMEOBJECT_NAME, "bridge_virtualCurrencyAwarded",
                                       mutator.Mutate("coins;25"));
    }
    Step();
    const std::vector<std::string> refusals = TakeErrors();
    EXPECT_THAT(refusals, Each(StartsWith("bridge_virtualCurrencyAwarded: Failed to parse")));
    // The good message and the 300 altered ones must add up to 301, so none is lost or counted
    // twice.
    EXPECT_EQ(std::ssize(awards) + std::ssize(refusals), 1 + MESSAGES);
    // A separator left in the name would mean that a message with too many parts had been
    // accepted.
    for (const auto& [name, amount] : awards) EXPECT_EQ(name.find(';'), std::string::npos) << name;
}

}  // namespace
}  // namespace dashmere
