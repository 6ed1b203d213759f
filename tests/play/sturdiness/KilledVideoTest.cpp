// Watching a video, with the game killed at each moment of its payout and started again on the same data folder.
#include <algorithm>

#include "support/app/PlayTest.h"

namespace dashmere {
namespace {

class KilledVideoTest : public PlayTest {
protected:
    KilledVideoTest() {
        options.launch.sandbox = true;
        options.localServer = true;
        options.framesPerSecond = 30;
        options.profile = {"TutorialCompleted=True"};
    }

    bool Shows(const std::string& text) { return std::ranges::count(State().texts, text) > 0; }
};

TEST_F(KilledVideoTest, WhatAVideoHasPaidIsKeptWhenTheGameIsKilled) {
    // How long the game lives after the tap: not a frame, one, a few, and long enough to have stored everything.
    int coins = 0;
    for (const char* life : {"", "wait 0.04", "wait 0.15", "wait 1.5"}) {
        Play("until FrontUI\nwait 2\npress Shop\nwait 0.5\npress EarnCoinsScreen\nwait 1.5");
        Play(std::string("press ") + (Shows("Today's key video") ? "Today's key video" : "Watch a video"));
        Play("wait 0.2\npress Watch\n" + std::string(life));
        const auto paid = State().profile;
        Play("kill");
        Quit();
        Play("until FrontUI\nwait 1");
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
