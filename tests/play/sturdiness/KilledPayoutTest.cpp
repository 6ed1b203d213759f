// Paying for a pack, with the game killed at each moment of the payout and started again on the same data folder.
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

}  // namespace
}  // namespace dashmere
