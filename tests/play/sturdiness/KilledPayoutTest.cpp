// Paying for a pack and watching a video, with the game killed at each moment of the payout and started again on the
// same data folder.
#include <algorithm>
#include <fstream>

#include "support/app/PlayTest.h"

namespace dashmere {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// How long the game lives after the last tap: not a frame, one, a few, and long enough to have stored everything.
constexpr const char* LIVES[] = {"", "wait 0.04", "wait 0.15", "wait 1.5"};

class KilledPayoutTest : public PlayTest {
protected:
    KilledPayoutTest() {
        options.launch.sandbox = true;
        options.framesPerSecond = 30;
        options.profile = {"TutorialCompleted=True"};
    }

    void KillAndStartAgain(const char* life) {
        Play(std::string(life) + "\nkill");
        Quit();
        Play("until FrontUI\nwait 1");
    }

    std::string Ledger() const {
        std::ifstream file(options.launch.dataFolder + "/sandbox/store-ledger.txt");
        return {std::istreambuf_iterator<char>(file), {}};
    }

    bool Shows(const std::string& text) { return std::ranges::count(State().texts, text) > 0; }
};

TEST_F(KilledPayoutTest, APaidPackIsThereExactlyOnceWhenTheGameIsKilled) {
    constexpr int PACK = 7'500;
    int packs = 0;
    for (const char* life : LIVES) {
        Play("until FrontUI\nwait 2.2\npress Shop\nwait 0.4\npress CoinsUI_shop\nwait 0.4\npress 001\nwait 0.4");
        Play("press Pay");
        ++packs;
        KillAndStartAgain(life);
        EXPECT_EQ(State().profile.coins, packs * PACK) << life;
        Quit();
    }
    EXPECT_THAT(Ledger(), Not(HasSubstr("unacknowledged")));
}

TEST_F(KilledPayoutTest, WhatAVideoHasPaidIsKeptWhenTheGameIsKilled) {
    options.localServer = true;
    int coins = 0;
    for (const char* life : LIVES) {
        Play("until FrontUI\nwait 2\npress Shop\nwait 0.5\npress EarnCoinsScreen\nwait 1.5");
        Play(std::string("press ") + (Shows("Today's key video") ? "Today's key video" : "Watch a video"));
        Play("wait 0.2\npress Watch\n" + std::string(life));
        const auto paid = State().profile;
        KillAndStartAgain("");
        EXPECT_EQ(State().profile.coins, paid.coins) << life;
        EXPECT_EQ(State().profile.keys, paid.keys) << life;
        coins = State().profile.coins;
        Quit();
    }
    // 100 coins for each video but the first, whose game was killed before the network's report.
    EXPECT_EQ(coins, 300);
}

}  // namespace
}  // namespace dashmere
