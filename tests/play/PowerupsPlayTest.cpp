/*
 * Checks that power-ups end as they should: long flights land on clear track, and no effect is
 * left after a revive, a return to the menu or the start of a new run. The fixtures bring a run up
 * in their constructors, so a test body begins with the runner already on the track. Effects come
 * from real pickups placed ahead of the runner or from modifiers added directly, and Traces
 * gathers what remains of them from the models, the sounds and the game's state. The last tests
 * cover the sounds and clips of a run and what it costs to draw.
 */
#include <set>

#include "core/Game.h"
#include "core/GameStats.h"
#include "core/character/Character.h"
#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scene.h"
#include "engine/scene/content/Prefabs.h"
#include "presentation/runner/CharacterModel.h"
#include "presentation/runner/CharacterRendering.h"
#include "profile/PlayerInfo.h"
#include "support/app/PlayTest.h"
#include "world/powerups/flight/Jetpack.h"
#include "world/powerups/flight/PogoStick.h"
#include "world/powerups/hoverboard/Hoverboard.h"
#include "world/powerups/mystery/DoubleCoins.h"
#include "world/powerups/mystery/DoubleJump.h"
#include "world/powerups/mystery/PlusMultiplier.h"
#include "world/scenery/motion/CopyTransform.h"
#include "world/track/TrackObject.h"

namespace dashmere {
namespace {

// The longest flights, on the real track. Any chunk that is unfit for one logs an error.
class LongFlightTest : public PlayTest {
protected:
    // The options are set before the first Play, since that is what starts the game with them.
    LongFlightTest() {
        options.framesPerSecond = 30;
        options.profile = {"TutorialCompleted=True", "headstart2000=1"};
        Play("wait 6");
        Game::Instance().StartNewRun(false);
        Play("wait 2.5");
    }

    // With no swipe at all, the runner must come down and have a moment to look around.
    void ExpectASafeLanding() {
        // The runner must already be in flight when this is called. The steps are timed in order:
        // up to 60 seconds to end the flight, 2 more to touch the ground, then half a second in
        // which nothing may hit the runner. A failed ASSERT leaves this helper only, and the
        // calling test goes on.
        ASSERT_EQ(State().run.state, "jetpack");
        ASSERT_TRUE(session().WaitUntil([] { return !Game::Instance().IsFlying(); }, 60));
        ASSERT_TRUE(session().WaitUntil([] { return Character::Instance().IsGrounded.Value(); }, 2));
        Play("wait 0.5");
        EXPECT_EQ(State().run.state, "running");
        // A height below 1 means the track itself, not the top of something standing on it.
        EXPECT_LT(State().run.y, 1);
        EXPECT_FALSE(Character::Instance().isStumbling);
    }
};

TEST_F(LongFlightTest, AMegaHeadStartAndAJetpackRightAfterItLandOnClearTrack) {
    Game::Instance().Megaheadstart();
    Play("wait 0.1");
    ExpectASafeLanding();
    // Follows the first landing at once, so the second flight starts over the stretch that the
    // first one left behind.
    Game::Instance().PickupJetpack();
    ExpectASafeLanding();
}

TEST_F(LongFlightTest, TheBestJetpackAtTheGreatestSpeedLandsOnClearTrack) {
    for (int tier = 0; tier < 6; ++tier) PlayerInfo::Instance().IncreasePowerupTier(PowerupType::jetpack);
    Game& game = Game::Instance();
    // The speed is raised before the pickup and again in flight, and the check below makes sure
    // that the landing is really tried at more than 550.
    game.ChangeCurrentSpeed(280);
    game.PickupJetpack();
    Play("wait 0.1");
    game.ChangeCurrentSpeed(220);
    EXPECT_GT(game.currentSpeed, 550);
    ExpectASafeLanding();
}

using ::testing::Contains;
using ::testing::IsEmpty;
using ::testing::IsSupersetOf;

// Starts each test a little way into a run, with one key to pay for a revive and one hoverboard to
// ride. Collect and TakeEveryEffect give the runner effects, and Traces reports those that can
// still be noticed.
class PowerupsPlayTest : public PlayTest {
protected:
    PowerupsPlayTest() {
        options.framesPerSecond = 30;
        options.profile = {"TutorialCompleted=True", "IsSaveMePopupEnabled=True", "AmountOfKeys=1", "hoverboard=1"};
        Play("until FrontUI 20\nwait 3\npress Start\nwait 2.3");
    }

    void Collect(const std::string& pickup) {
        // Uses the real prefab, so the effect is gained by running into the pickup and not by a
        // call. It is put 8 units ahead of the runner and has to be activated by hand, because the
        // track did not place it. The wait gives the runner time to reach it.
        const engine::Ref<engine::Object> item = engine::Prefabs::Load("Pickups/" + pickup)->Instantiate();
        item->SetPrecisePosition(Character::Instance().object().precisePosition() + engine::PreciseVec3(0, 0, 8));
        TrackObject::Of(*item).Activate();
        Play("wait 0.15");
    }

    void TakeEveryEffect() {
        for (const char* pickup : {"Magnet", "Sneakers", "Multiplier"}) Collect(pickup);
        CharacterModifierCollection& modifiers = Game::Instance().modifiers;
        // These three are added directly to the modifiers, with no pickup involved.
        modifiers.Add(modifiers.doubleCoins);
        modifiers.Add(modifiers.doubleJump);
        modifiers.Add(modifiers.plusMultiplier);
        Play("wait 0.1");
        // Shows that Traces does notice the effects. Without this, an empty list later on would
        // prove nothing.
        ASSERT_THAT(Traces(), IsSupersetOf({"magnet", "magnet_loop", "sneakers", "boots", "multiplier"}));
    }

    static std::set<std::string> SoundsPlaying() {
        std::set<std::string> names;
        for (const auto& source : engine::Scene::FindAll<engine::AudioSource>()) {
            // A source that plays at no volume cannot be heard and is left out.
            if (source->isPlaying() && source->volume > 0) names.insert(source->clip->name());
        }
        return names;
    }

    // Whatever can be seen, heard or felt of any power-up.
    static std::vector<std::string> Traces() {
        const Character& runner = Character::Instance();
        const CharacterModel& model = *runner.characterModel;
        // Most signs join what is visible with the state behind it, so either one left over is
        // enough. A board that is gone but still protects the runner counts, and so does one that
        // no longer protects but still hangs on the model. A new effect needs its own sign here,
        // or its leftovers pass unnoticed.
        const std::pair<const char*, bool> signs[] = {
            {"magnet", model.meshCoinMagnet->enabled()},
            {"magnet_loop", SoundsPlaying().contains("magnet_loop")},
            {"sneakers", model.meshSuperSneaker->enabled() || runner.isJumpingHigher},
            {"boots", model.doubleJumpers->enabled() || runner.isDoubleJumping},
            {"multiplier", PlayerInfo::Instance().doubleScore() || PlusMultiplier::plusMultiplierEnabled()},
            {"double coins", DoubleCoins::doubleCoinsEnabled()},
            {"board", !model.GetHoverboardObject()->children().empty() || runner.immuneToCriticalHit},
            {"jetpack", model.meshJetpack->enabled() || Jetpack::Instance().isActive},
            {"jetpack_loop", SoundsPlaying().contains("jetpack_loop")},
            {"pogo", model.meshPogostick->enabled() || PogoStick::Instance().isActive},
            {"timers", !GameStats::Instance().GetActivePowerups().empty()},
        };
        std::vector<std::string> traces;
        for (const auto& [name, shows] : signs) {
            if (shows) traces.emplace_back(name);
        }
        return traces;
    }
};

// The parameter names the flight pickup that Collect loads.
class QuitInFlightTest : public PowerupsPlayTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(QuitInFlightTest, LeavesNothingToTheMenuOrTheNextRun) {
    TakeEveryEffect();
    // Brings out the hoverboard before the flight, so that the board, the flight and the collected
    // effects are all on when the run is left.
    Play("doubletap\nwait 0.1");
    Collect(GetParam());
    Play("wait 1");
    ASSERT_TRUE(Game::Instance().IsFlying());
    ASSERT_THAT(Traces(), Contains("board"));

    Play("press Pause\nwait 0.3\npress Home\nuntil FrontUI 2\nwait 1");
    // Checked in the menu and again in the next run, because an effect could be gone from one and
    // come back in the other.
    EXPECT_THAT(Traces(), IsEmpty());
    Play("press Start\nwait 2.6");
    EXPECT_THAT(Traces(), IsEmpty());
    EXPECT_EQ(State().run.state, "running");
    EXPECT_LT(State().run.y, 1);
}

INSTANTIATE_TEST_SUITE_P(Flights, QuitInFlightTest, ::testing::Values("Jetpack", "Pogo"));

TEST_F(PowerupsPlayTest, NoEffectOutlastsARevive) {
    TakeEveryEffect();
    // The hit is made by a direct call, so the test does not depend on what the track brings. No
    // board is taken first, since that makes the runner immune to such hits.
    Game::Instance().characterState->HandleCriticalHit();
    Play("until SaveMePopup 5\nwait 0.3\npress SaveMe\nwait 0.3");
    EXPECT_EQ(State().run.state, "running");
    EXPECT_THAT(Traces(), IsEmpty());
}

// The stick stands beside the bone that the runner's clips move, and copies it only while a ride lasts.
TEST_F(PowerupsPlayTest, ThePogoStickFollowsItsBoneThroughTheRideOnly) {
    const CharacterModel& model = *Character::Instance().characterModel;
    const engine::Ref<CopyTransform> constraint = model.meshPogostick->GetComponent<CopyTransform>();
    ASSERT_TRUE(constraint);
    // Off before the ride, on during it and off after it: all three are checked, since a
    // constraint left on would tie the stick to the bone in every later clip.
    EXPECT_FALSE(constraint->enabled());

    Collect("Pogo");
    ASSERT_TRUE(PogoStick::Instance().isActive);
    EXPECT_TRUE(constraint->enabled());
    const engine::Object& stick = model.meshPogostick->object();
    EXPECT_LT(glm::distance(stick.position(), stick.parent()->Find("Pogo")->position()), 0.01f);
    // Longer than the ride. The ASSERT after it makes sure that the ride has ended before the
    // constraint is judged.
    Play("wait 12");
    ASSERT_FALSE(PogoStick::Instance().isActive);
    EXPECT_FALSE(constraint->enabled());
}

TEST_F(PowerupsPlayTest, ARunIsHeardAndStaysWithinTheDrawingBudget) {
    std::set<std::string> heard;
    // Forty samples of a tenth of a second cover four seconds of running. Steps and coins are
    // short, so the sounds are gathered over all the samples, while the drawing budget has to hold
    // at each one.
    for (int sample = 0; sample < 40; ++sample) {
        Play("autoplay 0.1");
        heard.merge(SoundsPlaying());
        const engine::FrameStats frame = engine::Graphics::Measure();
        EXPECT_LE(frame.triangles, 25'000);
        EXPECT_LE(frame.drawCalls, 120);
    }
    EXPECT_THAT(heard, IsSupersetOf({"music", "step_left", "step_right", "coin"}));
}

// Playing a missing clip logs an error, which fails any test. These are named in code and seldom played.
TEST_F(PowerupsPlayTest, TheRareClipsAreThere) {
    Play("doubletap\nwait 0.1");
    std::set<std::string> clips;
    const engine::Ref<engine::Animation> runner = CharacterRendering::Instance().characterAnimation;
    // The landing clips are found by adding "_land" to each grind clip's name, so a new grind clip
    // needs a partner named that way.
    for (const std::string& grind : CharacterRendering::Instance().animations.GRIND) {
        EXPECT_TRUE(runner->State(grind + "_land")) << grind;
    }
    for (const char* clip : {"stumbleFall", "death_movingTrain"}) EXPECT_TRUE(runner->State(clip)) << clip;
    // Gathers the clips of each animation in the scene, because the guard and the dog have their
    // own apart from the runner's.
    for (const auto& animation : engine::Scene::FindAll<engine::Animation>()) {
        for (const auto& state : animation->states()) clips.insert(state->name());
    }
    EXPECT_THAT(clips, IsSupersetOf({"Guard_Run", "Guard_death_movingTrain", "Dog_death_movingTrain"}));
}

}  // namespace
}  // namespace dashmere
