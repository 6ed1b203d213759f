/*
 * Tests which pickups appear and what they give, with fakes standing in for the event, hunt and
 * reward ports. Spawn rules are checked by asking a spawn point what it would show at a chosen z,
 * with no need to run there. Effects are checked by collecting items during a real run and reading
 * the player, the stats and the fakes. The spawn managers keep state between calls, so the order
 * of calls within a test matters.
 */
#include "engine/physics/Collider.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "profile/ports/Rewards.h"
#include "profile/ports/SpecialEvents.h"
#include "profile/ports/WeeklyHunt.h"
#include "support/run/WorldTest.h"
#include "world/pickups/MysteryPowerup.h"
#include "world/pickups/PickupVisuals.h"
#include "world/pickups/spawning/PickupManager.h"
#include "world/pickups/spawning/SpawnPointManager.h"
#include "world/powerups/hoverboard/Hoverboard.h"
#include "world/powerups/mystery/DoubleCoins.h"

namespace dashmere {
namespace {

using engine::Ref;
using testing::ElementsAre;

struct FakeEvents final : SpecialEvents {
    // A test sets the field first and raises OnEventStarted or OnEventFinished second, so whoever
    // asks in response already gets the new value.
    DZEventType ActiveEventType() const override { return running; }
    DZEventType running = DZEventType::None;
};

struct FakeHunt final : WeeklyHunt {
    bool IsAnyPeriodActive() const override { return isOn; }
    void ItemPickedUp() override { ++items; }
    bool isOn = false;
    int items = 0;
};

struct FakeRewards final : Rewards {
    void AddRewardToUnlock(CelebrationRewardOrigin origin) override { boxes.push_back(origin); }
    std::vector<CelebrationRewardOrigin> boxes;
};

class PickupsTest : public WorldTest {
protected:
    // The fakes below are member initialisers and so are provided before this body runs, which
    // means the run starts with them in place.
    PickupsTest() { StartRun(); }

    // The name of what a spawn point at that z would show.
    std::string SpawnAt(float z, const std::string& prefab = "SpawnPoint") {
        // The point is kept between calls and built anew just when another prefab is asked for.
        // The comparison works because Build is given the prefab's name as the object's name.
        if (!_point || _point->name() != prefab) _point = Build("use: Pickups/" + prefab, prefab);
        _point->SetPosition({0, 0, z});
        Selector::Objects chosen;
        _point->GetComponent<Selector>()->PerformSelection(chosen);
        // An empty string means that the point chose nothing.
        return chosen.empty() ? "" : chosen.front()->name();
    }

    std::map<std::string, int> SpawnsOfALongRun() {
        // Forgets the distances reached by earlier calls, which would otherwise hold back points
        // at a smaller z.
        SpawnPointManager::Instance().Restart();
        std::map<std::string, int> counts;
        // The points lie 2500 apart, from 2500 to 750000. That is more than the gap of 2400 that
        // is still refused, so no draw is lost to spacing.
        for (int i = 1; i <= 300; ++i) ++counts[SpawnAt(2500.0f * static_cast<float>(i))];
        return counts;
    }

    FakeEvents& events = engine::ProvideNew<SpecialEvents, FakeEvents>();
    FakeHunt& hunt = engine::ProvideNew<WeeklyHunt, FakeHunt>();
    FakeRewards& rewards = engine::ProvideNew<Rewards, FakeRewards>();

private:
    Ref<Object> _point;
};

TEST_F(PickupsTest, PowerupsKeepTheirDistanceFromTheStartAndFromEachOther) {
    EXPECT_EQ(SpawnAt(2000), "");
    EXPECT_NE(SpawnAt(2001), "");
    // Counted from the powerup at 2001, 4401 is a gap of exactly 2400 and is refused, while 4402
    // makes 2401 and passes. The refused try must not count as a powerup, or the next line would
    // fail.
    EXPECT_EQ(SpawnAt(4401), "");
    EXPECT_NE(SpawnAt(4402), "");
}

TEST_F(PickupsTest, KindsAreDrawnByTheirOwnRules) {
    std::map<std::string, int> counts = SpawnsOfALongRun();
    EXPECT_EQ(counts["MysteryBox"], 1);
    EXPECT_THAT(counts["Jetpack"], testing::AllOf(testing::Gt(40), testing::Le(75)));
    // Looking up a name that never came adds it with a count of 0, so missing kinds can be summed
    // directly.
    EXPECT_EQ(counts["Letter"] + counts["MysteryPowerup"] + counts[""], 0);

    events.running = DZEventType::MysteryPowerup;
    events.OnEventStarted();
    EXPECT_GT(SpawnsOfALongRun()["MysteryPowerup"], 30);
    events.running = DZEventType::None;
    events.OnEventFinished();
    EXPECT_EQ(SpawnsOfALongRun()["MysteryPowerup"], 0);

    player().InitDailyWord("SEA", 1);
    EXPECT_EQ(SpawnsOfALongRun()["Letter"], 300);
    Run(2);

    EXPECT_EQ(SpawnsOfALongRun()["Letter"], 0);
}

TEST_F(PickupsTest, EggsNeedTheHuntAndFiveSecondsBetweenThem) {
    const auto eggsInManyTries = [&] {
        int eggs = 0;
        // No time passes between these tries, so 300 of them can yield one egg at most while the
        // five seconds are running.
        for (int i = 0; i < 300; ++i) eggs += SpawnAt(5000, "EggPoint") == "Egg";
        return eggs;
    };
    EXPECT_EQ(eggsInManyTries(), 0);
    hunt.isOn = true;
    EXPECT_EQ(eggsInManyTries(), 1);
    Run(5.1);
    EXPECT_EQ(eggsInManyTries(), 1);
}

TEST_F(PickupsTest, ItemsGiveWhatTheyStandFor) {
    const int keys = player().amountOfKeys();
    Collect("Key");
    Collect("Egg");
    EXPECT_EQ(player().amountOfKeys(), keys + 1);
    EXPECT_EQ(hunt.items, 1);
    // Has to come before the mystery box is collected, as that adds 30 points.
    EXPECT_EQ(stats().score(), 0);

    Collect("MysteryBox");
    EXPECT_THAT(rewards.boxes, ElementsAre(CelebrationRewardOrigin::MysteryBox));
    EXPECT_EQ(stats().score(), 30);
}

TEST_F(PickupsTest, LettersSpellTheWordOneAfterAnother) {
    player().InitDailyWord("AB", 1000);
    // Placed 5000 ahead, out of the runner's reach, to show which letter is due while others are
    // collected.
    const auto waiting = PlaceAhead("use: Pickups/Letter", 5000)->Find("Model")->GetComponent<engine::MeshRenderer>();
    Collect("Letter");
    // The waiting letter still shows A right after the pickup and moves on to B within the next
    // 2.1 seconds.
    EXPECT_EQ(waiting->mesh, engine::Mesh::Load("Letters/A"));
    Run(2.1);
    EXPECT_EQ(waiting->mesh, engine::Mesh::Load("Letters/B"));
    Collect("Letter");
    Run(2.1);
    EXPECT_TRUE(player().isDailyWordComplete());
    EXPECT_FALSE(waiting->enabled());
    EXPECT_EQ(stats().letterPickups(), 2);
}

TEST_F(PickupsTest, EventPickupsArePlacedWhenDueAndReusedWhenReleased) {
    const auto placed = [] { return PickupManager::Instance().object().Find("ActiveObjects")->children(); };
    const std::string point = "use: Pickups/PickupPoint";
    PlaceAhead(point, 4000);
    EXPECT_TRUE(placed().empty());

    hunt.isOn = true;
    hunt.ItemCountUpdated();
    // Of the points at 100, 4100 and 4200, just the one at 4100 gets a token: the first comes too
    // early and the last too soon after it.
    PlaceAhead(point, 100);
    const Ref<Object> due = PlaceAhead(point, 4100);
    PlaceAhead(point, 4200);
    ASSERT_EQ(placed().size(), 1u);
    const Ref<Object> token = placed().front();
    EXPECT_EQ(token->position(), due->position());

    TrackObject::Of(*due).Deactivate();
    // A released token stays among the children of ActiveObjects, but with its collider off.
    EXPECT_FALSE(token->GetComponent<engine::Collider>()->enabled());

    game().OnGameStarted();
    PlaceAhead(point, 3200);
    // The new game's point gets the very same object back, with no second one beside it.
    EXPECT_THAT(placed(), ElementsAre(token));
    // Running into the token shows that it can be collected again after its reuse.
    RunUntil([&] { return hunt.items == 1; });
}

TEST_F(PickupsTest, TheMysteryPowerupGivesEachOfItsFourEffectsAndSaysWhich) {
    for (int i = 0; i < 40; ++i) Collect("MysteryPowerup");
    EXPECT_EQ(messages.size(), 40u);
    // The set drops repeated texts, so the 40 messages must come down to exactly four.
    EXPECT_EQ(std::set(messages.begin(), messages.end()).size(), 4u);
    EXPECT_TRUE(Hoverboard::Instance().isActive && Hoverboard::Instance().isMysteryPowerup);
}

TEST_F(PickupsTest, TheMysteryOddsLeaveOutTheBoardWhileItCoolsDown) {
    Hoverboard& board = Hoverboard::Instance();
    const auto shareOf = [](const CharacterModifier& modifier) {
        int hits = 0;
        // Compares addresses, as what counts is which modifier object was returned.
        for (int i = 0; i < 60000; ++i) hits += &MysteryPowerup::GetRandomModifier() == &modifier;
        return hits / 60000.0;
    };
    EXPECT_NEAR(shareOf(board), 0.23, 0.005);
    EXPECT_NEAR(shareOf(DoubleCoins::Instance()), 0.16, 0.005);
    board.isInCooldown = true;
    EXPECT_EQ(shareOf(board), 0);
    // The board's share isn't just spread over the rest. That would give 0.16 / 0.77 = 0.208,
    // outside the tolerance around 17 / 78 = 0.218.
    EXPECT_NEAR(shareOf(DoubleCoins::Instance()), 17.0 / 78, 0.005);
}

}  // namespace
}  // namespace dashmere
