/*
 * Plays runs under each of three duel rules and checks which part of a run's score becomes the
 * duel's result. The fixture breaks a rule on demand and returns the score gained over a span of
 * time. The test adds up the spans that should count as one stretch and compares the sum with what
 * the keeper hands to the manager.
 */
#include "duels/run/DuelRunKeeper.h"
#include "duels/service/DuelManager.h"
#include "engine/device/Config.h"
#include "support/run/WorldTest.h"

namespace dashmere {
namespace {

class DuelRunKeeperTest : public WorldTest, public testing::WithParamInterface<DuelRule> {
protected:
    static void Break(DuelRule rule) {
        if (rule == DuelRule::NoRolls) runner().OnRoll();
        if (rule == DuelRule::NoJumps) runner().OnJump();
        if (rule == DuelRule::NoCoins) stats().SetCoins(stats().coins() + 1);
    }

    // Gives the score that was made meanwhile. The HUD, which is not here, is what keeps the score up to date.
    int RunOn(double seconds) {
        const int before = stats().score();
        Run(seconds);
        stats().CalculateScore();
        Step();
        return stats().score() - before;
    }
};

TEST_P(DuelRunKeeperTest, TheResultIsTheBestStretchBetweenBreaksOfItsOwnRule) {
    const DuelRule rule = GetParam();
    Load();
    engine::Config::Set("server.url", "http://server.invalid");
    http().AlwaysAnswer(
        fmt::format("<result>[resultcode]0[duelslist](1;{};9;5;-1;-1;600;0)</result>", engine::NameOf(rule)));
    // The scripted answer must be in place before this asks for the list, and the steps after it
    // let duel 1 arrive before a keeper is made for it.
    DuelManager::Instance().RefreshAllDuels(9, {5});
    Step(5);
    const auto keeper = DuelRunKeeper::MakeInstance(1, "Robin");
    int breaks = 0;
    keeper->onDuelRuleBroken.Add([&] { ++breaks; });
    StartRun();

    RunOn(0.1);
    Break(rule);
    int longest = RunOn(4);
    // Breaks of the other rules must not cut the stretch, so 4 and 6 seconds count as one of 10,
    // against 0.1 before it and 1 after.
    for (const DuelRule other : {DuelRule::NoRolls, DuelRule::NoJumps, DuelRule::NoCoins}) {
        if (other != rule) Break(other);
    }
    longest += RunOn(6);
    Break(rule);
    RunOn(1);
    QuitToMenu();
    EXPECT_EQ(breaks, 3);
    EXPECT_GT(longest, 0);
    EXPECT_EQ(DuelManager::Instance().GetDuel(1)->ownResult, longest);

    const std::size_t requests = http().requests.size();
    StartRun();
    // Twelve unbroken seconds outlast the ten of the first run, yet neither the best score nor the
    // number of requests may change: the first run has settled the result.
    RunOn(12);
    Break(rule);
    QuitToMenu();
    EXPECT_EQ(keeper->bestRunScore(), longest);
    EXPECT_EQ(http().requests.size(), requests);
}

INSTANTIATE_TEST_SUITE_P(Rules, DuelRunKeeperTest,
                         testing::Values(DuelRule::NoRolls, DuelRule::NoJumps, DuelRule::NoCoins));

}  // namespace
}  // namespace dashmere
