/*
 * Checks separate rules of the screens during and after a run, from adverts and revive prices to
 * number counting, sound and captions. Plain classes are called directly, while components are
 * built from scene text or a prefab and then driven by messages, method calls and passing time.
 */
#include <gmock/gmock.h>

#include <limits>

#include "engine/audio/AudioSource.h"
#include "engine/device/Clock.h"
#include "engine/widgets/Label.h"
#include "profile/text/Strings.h"
#include "runui/CountUp.h"
#include "runui/celebration/CelebrationPopupLabelTemplate.h"
#include "runui/gameover/GameOverAdverts.h"
#include "runui/revive/SaveMeManager.h"
#include "support/profile/ProfileTest.h"

namespace dashmere {
namespace {

using ::testing::ElementsAre;

using RunScreenRulesTest = ProfileTest;

// Which of the next game overs, counted from 1, may show an advert.
std::vector<int> AdvertTurns(GameOverAdverts& adverts, int gameOvers) {
    std::vector<int> turns;
    // Asking is what counts a game over, so the question is put exactly once per turn.
    for (int turn = 1; turn <= gameOvers; ++turn) {
        if (adverts.IsAllowedToShowInterstitial()) turns.push_back(turn);
    }
    return turns;
}

TEST_F(RunScreenRulesTest, AdvertsKeepTheirCadenceAndStartAfreshAfterALongBreak) {
    GameOverAdverts adverts;
    EXPECT_THAT(AdvertTurns(adverts, 13), ElementsAre(2, 7, 12));
    clock().Skip(engine::TimeSpan::FromHours(21));
    // Without the fresh start the next advert after 2, 7 and 12 would be due at 17, the fourth
    // turn from here, and these three turns would show none.
    EXPECT_THAT(AdvertTurns(adverts, 3), ElementsAre(2));

    struct Case {
        const char* total;
        const char* active;
        std::vector<int> turns;
    };
    // The total is the distance between adverts, and the active slot shifts the first one. With
    // three slots, slot 2 gives turns 3 and 6, and slot 3 gives 2 and 5. A total of zero still
    // allows one advert.
    for (const Case& settings : {Case{"3", "2", {3, 6}}, Case{"3", "3", {2, 5}}, Case{"0", "4", {2}}}) {
        SetOnlineSettings({{"interstitial_game_over_total_show_slots", settings.total},
                           {"interstitial_game_over_active_show_slot", settings.active}});
        GameOverAdverts fresh;
        EXPECT_EQ(AdvertTurns(fresh, 7), settings.turns) << settings.total << " " << settings.active;
    }
}

TEST_F(RunScreenRulesTest, ThePriceOfAReviveDoublesUpToALimit) {
    for (int revive = 0; revive < 3; ++revive) SaveMeManager::IncrementNumberOfUsedKeys();
    // The price starts at 1 and doubles three times. Forty more doublings would reach 2 to the
    // 43rd, far beyond an int, so the price stops at the largest int.
    EXPECT_EQ(SaveMeManager::GetNumberOfKeysToSaveMe(), 8);
    for (int revive = 0; revive < 40; ++revive) SaveMeManager::IncrementNumberOfUsedKeys();
    EXPECT_EQ(SaveMeManager::GetNumberOfKeysToSaveMe(), std::numeric_limits<int>::max());
}

TEST_F(RunScreenRulesTest, ACountUpIsExactBeyondWhatAFloatHolds) {
    // A float holds whole numbers exactly only up to 16,777,216; it would turn these two into
    // 100,000,000 and 2,000,000,000.
    const CountUp count{100'000'001, 2'000'000'003};
    EXPECT_EQ(count.At(0), count.from);
    // A time past the end, such as 1.2, gives the final number and does not overshoot.
    EXPECT_EQ(count.At(1.2f), count.to);
}

TEST_F(RunScreenRulesTest, ALoopThatIsStoppedWhileItWindsUpWindsDownFromThere) {
    // Equal minimum and maximum times leave nothing to chance: winding up takes two seconds and
    // winding down one.
    const auto player = Build(R"(
components:
  TurnTableLoopPlayer:
    audioRewardInfo: select
    audioLoopInfo: {clips: [turntable_loop], minStartTime: 2, maxStartTime: 2, minStopTime: 1, maxStopTime: 1}
)");
    const auto loop = player->GetComponent<engine::AudioSource>();
    player->Send("StartLoop");
    Run(1);
    const float volume = loop->volume;
    EXPECT_GT(volume, 0);
    player->Send("StopLoop");
    Run(0.5);
    // Winding down takes its full second from whatever volume was reached, so half of that volume
    // is left after half a second.
    EXPECT_NEAR(loop->volume, volume / 2, 0.02);
    Run(0.6);
    EXPECT_FALSE(loop->isPlaying());
}

TEST_F(RunScreenRulesTest, ACaptionCountsWhatIsStillMissingAndWaitsToFadeIn) {
    const auto caption = Build("use: Celebration/Caption")->GetComponent<CelebrationPopupLabelTemplate>();
    const auto text = [&](const char* label) {
        return caption->object().Find(label)->GetComponent<engine::Label>()->text();
    };

    constexpr auto RUNNER = Characters::CharacterType::runner01;
    const Characters::Model& runner = Characters::characterData.at(RUNNER);
    const std::string& name = Strings::Get(runner.name);
    caption->SetupToken(RUNNER, runner.Price - 2);
    EXPECT_EQ(text("Normal/Sub"), "2 more to unlock " + name);
    EXPECT_EQ(caption->Alpha(), 0);
    caption->SetupToken(RUNNER, runner.Price);
    EXPECT_EQ(text("Normal/Sub"), "You unlocked " + name + "!");

    for (const auto& [keys, shown] : {std::pair{1, "1 key"}, {2, "2 keys"}}) {
        // The caption is made visible first, so that the zero below can only come from SetupKeys.
        caption->SetAlpha(1);
        caption->SetupKeys(keys);
        EXPECT_EQ(text("Normal/Big"), shown);
        EXPECT_EQ(caption->Alpha(), 0);
    }
    caption->SetAlpha(3);
    EXPECT_EQ(caption->Alpha(), 1);

    caption->SetupCoins();
    caption->UpdateCoins(1500, false);
    EXPECT_EQ(text("Normal/Big"), "1,500 coins");
    caption->UpdateCoins(900'000, true);
    EXPECT_FALSE(caption->object().Find("Normal")->activeSelf());
    EXPECT_EQ(text("Mega/Coins"), "900,000 coins");
    // The mega form writes to its own label and hides the normal one, whose old text stays.
    EXPECT_EQ(text("Normal/Big"), "1,500 coins");
}

}  // namespace
}  // namespace dashmere
