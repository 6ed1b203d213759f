/*
 * Checks what the daily timer and the daily word prefabs show as the player's word changes. The
 * tests set the word on the player, let frames pass and read the label texts, so the prefabs have
 * to notice the change by themselves.
 */
#include "engine/widgets/Label.h"
#include "missions/daily/DailyLabels.h"
#include "support/profile/ProfileTest.h"

namespace dashmere {
namespace {

// Stands for a screen around the countdown, such as the pause screen.
class RefreshCounter final : public engine::Component {
public:
    static void Describe(engine::Fields<RefreshCounter>& fields) {
        fields.Message("RefreshDailyChallenge", &RefreshCounter::RefreshDailyChallenge);
    }

    void RefreshDailyChallenge() { ++refreshes; }

    int refreshes = 0;
};
ENGINE_COMPONENT(RefreshCounter);

using DailyLabelsTest = ProfileTest;

TEST_F(DailyLabelsTest, TheCountdownShowsTheHoursOfTheDayLeftAndStopsAtZero) {
    const auto time = Build("{use: Daily/Timer}")->Find("Time")->GetComponent<engine::Label>();
    // A frame passes before the time is drawn.
    const std::pair<int, const char*> cases[] = {
        {90001, " 01:00:00"}, {3726, " 01:02:05"}, {1, " 00:00:00"}, {-30, " 00:00:00"}};
    // The first case is 25 hours and 1 second: the full day is dropped and the started second is
    // gone, which leaves 01:00:00. Likewise 3726 is 01:02:06 and shows 01:02:05, and a negative
    // time stays at zero.
    for (const auto& [secondsLeft, shown] : cases) {
        player().InitDailyWord("CRANE", secondsLeft);
        Step();
        EXPECT_EQ(time->text(), shown) << secondsLeft;
    }
}

TEST_F(DailyLabelsTest, AWordThatRanOutWhileTheGameWasAwayRefreshesTheScreenAroundItOnce) {
    const auto screen = Build("{components: {RefreshCounter: }, children: {Timer: {use: Daily/Timer}}}");
    const auto counter = screen->GetComponent<RefreshCounter>();
    // Here the word runs out while frames are passing, which must not refresh the screen.
    player().InitDailyWord("CRANE", 1);
    Run(3);
    EXPECT_EQ(counter->refreshes, 0) << "the screen saw it run out";

    player().InitDailyWord("CRANE", 1);
    Step();
    // The clock jumps five minutes during the pause, so a word with a second left is over on
    // return. The three seconds that follow must not repeat the refresh.
    application().SetPaused(true);
    clock().Skip(engine::TimeSpan::FromMinutes(5));
    application().SetPaused(false);
    Run(3);
    EXPECT_EQ(counter->refreshes, 1);
}

TEST_F(DailyLabelsTest, TheWordIsWrittenLetterByLetterInTheColoursOfWhatHasBeenFound) {
    const auto word = Build("{use: Daily/Word}");
    const auto letters = word->Find("Letters")->GetComponent<engine::Label>();
    const auto shadow = word->Find("Shadow")->GetComponent<engine::Label>();
    player().InitDailyWord("CRANE", 3600);
    player().PickedupLetter('C');
    player().PickedupLetter('A');
    Step();
    // Letters stand in the order of the word, not of finding, and each brings its own colour tag
    // and a space after it. The shadow follows the same pattern with a darker pair of colours.
    EXPECT_EQ(letters->text(), "[FFC931]C [8CA3BA]R [FFC931]A [8CA3BA]N [8CA3BA]E ");
    EXPECT_EQ(shadow->text(), "[8A4B00]C [16324F]R [8A4B00]A [16324F]N [16324F]E ");
    EXPECT_FALSE(word->Find("NoWord")->activeSelf());

    for (const char letter : {'R', 'N', 'E'}) player().PickedupLetter(letter);
    Step();
    EXPECT_EQ(letters->text(), "[FFC931]C [FFC931]R [FFC931]A [FFC931]N [FFC931]E ");

    player().InitDailyWord("", 3600);
    Step();
    EXPECT_EQ(letters->text(), "");
    EXPECT_TRUE(word->Find("NoWord")->activeSelf());
}

}  // namespace
}  // namespace dashmere
