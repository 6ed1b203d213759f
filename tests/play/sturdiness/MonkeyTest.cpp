#include "support/app/PlayTest.h"
#include "support/engine/Mutator.h"

namespace dashmere {
namespace {

// The fixture fails these on any logged error, which includes whatever is thrown in a frame.
class MonkeyTest : public PlayTest {
protected:
    MonkeyTest() {
        options.framesPerSecond = 15;
        options.launch.seed = TestSeed();
    }
};

TEST_F(MonkeyTest, ANewPlayerWithNoServicesBreaksNothing) {
    Play("monkey 30\nbackground\nresize 800x600\nforeground\nmonkey 30");
}

TEST_F(MonkeyTest, ARichPlayerWithEveryServiceBreaksNothingOverTwoDays) {
    options.launch.sandbox = options.localServer = true;
    options.profile = {"TutorialCompleted=True", "AmountOfCoins=900000", "AmountOfKeys=30", "NumberOfRuns=9"};
    Play("until FrontUI\nwait 1\npress Friends\nwait 1\npress LogIn\nuntil FacebookPayoutPopup");
    Play("monkey 30\nbackground\nresize 400x900\nforeground\nmonkey 20\nkill");
    Quit();

    options.clock = "2014-03-16T23:59:45";
    Play("monkey 20\nserver stop\nmonkey 20");
}

}  // namespace
}  // namespace dashmere
